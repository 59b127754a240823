# stand_in_fill.py PORT TOKEN COUNT: saves COUNT documents into a stand-in, one after another, as the
# store-growth benchmark fills its stores (fillDocument of bench/store_growth_bench.cpp): sales and
# purchase invoices and expenses of the seed's contacts and products, dated in the three years before
# this month.
import sys, json, http.client, datetime
port, token, count = int(sys.argv[1]), sys.argv[2], int(sys.argv[3])
c = http.client.HTTPConnection("127.0.0.1", port)
today = datetime.date.today(); first = today.replace(day=1)
H = {"Authorization": "Bearer " + token, "Content-Type": "application/json"}
for i in range(count):
    date = first + datetime.timedelta(days=-3 * 365 + i * 3 * 365 // count)
    d = date.strftime("%d/%m/%Y"); due = (date + datetime.timedelta(days=30)).strftime("%d/%m/%Y")
    line = {"product_id": 1 + i % 6, "quantity": 1 + i % 5, "rate": 20000 + 500 * (i % 40), "discount": 0, "unit_id": 0,
            "line_tax_id": 1 if i % 2 else None}
    common = {"transaction_date": d, "due_date": due, "term_id": 3}
    k = i % 10
    if k == 0:
        common.update(person_id=206, refund_from_id="1",
                      transaction_account_lines_attributes=[{"account_id": 10, "debit": 50000 + 1000 * (i % 50), "description": "Listrik"}])
        path, body = "v1/expenses", {"expense": common}
    elif k in (1, 2):
        common.update(person_id=205 + i % 3, warehouse_id=1, transaction_lines_attributes=[line])
        path, body = "v1/purchase_invoices", {"purchase_invoice": common}
    else:
        common.update(person_id=201 + i % 4, warehouse_id=1, transaction_lines_attributes=[line])
        path, body = "v1/sales_invoices", {"sales_invoice": common}
    c.request("POST", "/api/" + path, json.dumps(body), H)
    r = c.getresponse(); r.read()
    if r.status != 201:
        print("refused", i, r.status); sys.exit(1)
