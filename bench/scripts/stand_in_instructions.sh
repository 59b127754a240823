#!/usr/bin/env bash
# Instructions a request of the stand-in's routes (docs/benchmarks.md): starts SANDBOX under
# callgrind with its instrumentation off, signs the demo owner in, saves COUNT documents of the
# store-growth mix (stand_in_fill.py), then asks each route once, and ten times between a zero and a
# dump of the counts, and saves ten new invoices the same way. Prints each route's instructions a
# request (the whole process over ten); the answers are left in OUTDIR as NAME.json.
#
#   bench/scripts/stand_in_instructions.sh build/lekora-sandbox /tmp/counts 20000
set -u
SANDBOX=$1; OUT=$2; mkdir -p "$OUT"; rm -f "$OUT"/cg.* "$OUT"/*.json "$OUT"/log
valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file=$OUT/cg.%p $SANDBOX --port 0 --sale-today > $OUT/log 2>&1 &
VG=$!
for i in $(seq 1 120); do grep -q "listening on" $OUT/log && break; sleep 1; done
PORT=$(grep -o "listening on 127.0.0.1:[0-9]*" $OUT/log | cut -d: -f2)
B=http://127.0.0.1:$PORT/api
TOKEN=$(curl -s -X POST -H 'Content-Type: application/json' -d '{"email":"owner@lekora.test","password":"rahasia"}' $B/v1/login | python3 -c 'import json,sys; print(json.load(sys.stdin)["user"]["token"])')
python3 "$(dirname "$0")/stand_in_fill.py" $PORT $TOKEN ${3:-0} || exit 1
callgrind_control -i on $VG > /dev/null
Y=$(( $(date +%Y) - 1 ))
M=$(date +%m); YY=$(date +%Y); LAST=$(date -d "$YY-$M-01 +1 month -1 day" +%d)
declare -A R
R[menu]="v1/reports/menu"
R[pl_month]="v1/profit_and_loss?start_date=01/$M/$YY&end_date=$LAST/$M/$YY"
R[pl_year]="v1/profit_and_loss?start_date=01/01/$YY&end_date=31/12/$YY"
R[bs]="v1/balance_sheet?start_date=01/$M/$YY&end_date=$LAST/$M/$YY"
R[cf_year]="v1/cash_flow?start_date=01/01/$Y&end_date=31/12/$Y"
R[sbc_year]="v1/sales_by_customers?start_date=01/01/$Y&end_date=31/12/$Y"
R[pl_lastyear]="v1/profit_and_loss?start_date=01/01/$Y&end_date=31/12/$Y"
R[bs_lastyear]="v1/balance_sheet?end_date=31/12/$Y"
R[sbc_month]="v1/sales_by_customers?start_date=01/$M/$YY&end_date=$LAST/$M/$YY"
R[dashboard]="v1/dashboard"
for name in menu pl_month pl_year pl_lastyear bs bs_lastyear cf_year sbc_month sbc_year dashboard; do
  curl -s -H "Authorization: Bearer $TOKEN" "$B/${R[$name]}" > $OUT/$name.json
  callgrind_control -z $VG > /dev/null
  for i in 1 2 3 4 5 6 7 8 9 10; do curl -s -H "Authorization: Bearer $TOKEN" "$B/${R[$name]}" > /dev/null; done
  callgrind_control -d $name $VG > /dev/null
done
BODY='{"sales_invoice":{"person_id":203,"transaction_date":"'$(date +%d/%m/%Y)'","transaction_lines_attributes":[{"product_id":7,"quantity":1,"rate":25000}]}}'
curl -s -X POST -H "Authorization: Bearer $TOKEN" -H 'Content-Type: application/json' -d "$BODY" "$B/v1/sales_invoices" > $OUT/save.json
callgrind_control -z $VG > /dev/null
for i in 1 2 3 4 5 6 7 8 9 10; do curl -s -X POST -H "Authorization: Bearer $TOKEN" -H 'Content-Type: application/json' -d "$BODY" "$B/v1/sales_invoices" > /dev/null; done
callgrind_control -d save $VG > /dev/null
kill $VG; wait $VG 2>/dev/null
for f in $OUT/cg.*.[0-9]*; do
  d=$(grep -m1 '^desc: Trigger' $f | sed 's/.*Trigger: Client Request: //;s/desc: Trigger: //')
  t=$(grep -m1 '^summary:' $f | awk '{print $2}')
  [ -n "$t" ] && echo "$d $((t/10))"
done | sort
