#!/usr/bin/env python3
"""Copies the app's line icons out of an unpacked @tabler/icons package into resources/images.

Usage: scripts/import_icons.py PACKAGE_DIR   (the folder holding icons/outline and LICENSE,
for example the "package" folder of `npm pack @tabler/icons` unpacked under /tmp).

Each icon is written under the image name the screens ask for, in one colour, with its shapes
in a group with the id "tintLayer" so that a screen can recolour it. The app's own drawings
(logo, empty states, walkthrough pictures) live beside them and are not touched.
"""
import pathlib
import re
import shutil
import sys

# Colours: the palette's (utils/palette.h) where an image name or its place asks for one.
INK = "currentColor"  # drawn black until a screen tints it
WHITE = "#FFFFFF"
BLACK = "#000000"
BLUE = "#009BDE"  # dodgerBlueColor
GREY = "#808285"  # mediumGreyColor
LIGHT = "#BCBEC0"  # lightGreyColor, for disabled controls
GREEN = "#A4D55D"  # greenColor
RED = "#D74022"  # orangeredColor
WARNING = "#CC003D"  # lightWarningRedColor
ORANGE = "#FFB700"  # lightOrangeColor

THIN = 1.5  # stroke width of the "-Thin" images; the others use the set's 2

# image name -> (icon of the set, colour[, stroke width]); "filled/" picks a filled icon.
ICONS = {
    # Navigation, bars and common controls
    "Add": ("plus", WHITE),
    "ArrowDown": ("chevron-down", INK),
    "ArrowDown-Grey": ("chevron-down", GREY),
    "ArrowLeft": ("chevron-left", INK),  # the one back arrow, as "Back"
    "ArrowUp": ("chevron-up", INK),
    "ArrowUp-Grey": ("chevron-up", GREY),
    "Back": ("chevron-left", INK),
    "Forward": ("chevron-right", INK),
    "Backspace": ("backspace", INK),
    "BurgerMenu": ("menu-2", INK),
    "Close": ("x", WHITE),
    "Close-Thin": ("x", INK, THIN),
    "Dismiss": ("x", INK),
    "Tooltip": ("info-circle", GREY),
    "More": ("dots-vertical", INK),
    "Search": ("search", INK),
    "Share": ("share-2", INK),
    "Share-Thin": ("share-2", INK, THIN),
    "Download": ("download", WHITE),
    "Download-Thin": ("download", INK, THIN),
    "DownloadCloud": ("cloud-download", INK),
    "Edit": ("pencil", INK),
    "Email": ("mail", INK),
    "Link": ("link", INK),
    "History": ("history", INK),
    "Delete": ("trash", WHITE),
    "Archive": ("archive", WHITE),
    "PasswordVisibilityOn": ("eye", INK),
    "PasswordVisibilityOff": ("eye-off", INK),
    "UploadImage": ("photo-up", GREY),
    # States and marks
    "Checked": ("check", BLUE),
    "Selected": ("filled/circle-check", BLUE),  # also the unread marker of the notifications
    "Selected-Disable": ("filled/circle-check", LIGHT),
    "UnSelected": ("circle", GREY),
    "Success": ("circle-check", GREEN),
    "Failed": ("circle-x", RED),
    "Error-Form": ("alert-circle", WARNING),
    "ic-sale-radio-active": ("circle-dot", BLUE),
    "ic-sale-radio-inactive": ("circle", GREY),
    "img_toggle_on": ("toggle-right", BLUE),
    "img_toggle_off": ("toggle-left", GREY),
    "img_toggle_on_disable": ("toggle-right", LIGHT),
    "img_toggle_off_disable": ("toggle-left", LIGHT),
    # Filters and report export
    "Filter-Custom": ("calendar-event", INK),
    "Filter-Off": ("filter", INK),
    "Filter-On": ("filter-check", BLUE),
    "ExportPDF": ("file-type-pdf", INK),
    "ExportExcel": ("file-type-xls", INK),
    "ExportCSV": ("file-type-csv", INK),
    # Side menu (white on the navy menu)
    "Dashboard": ("layout-dashboard", WHITE),
    "Reports": ("chart-bar", WHITE),
    "Contacts": ("address-book", WHITE),
    "Sales": ("tag", WHITE),
    "Purchases": ("shopping-cart", WHITE),
    "Expenses": ("receipt", WHITE),
    "Cash & Bank": ("building-bank", WHITE),
    "Products": ("package", WHITE),
    "Settings": ("settings", WHITE),
    "Logout": ("logout", WHITE),
    # Settings rows and sections
    "List": ("list", BLUE),
    "Company": ("building", BLUE),
    "Transactions": ("arrows-exchange", BLUE),
    "Language": ("language", BLUE),
    "PushNotification": ("bell", BLUE),
    "Security": ("shield-lock", BLUE),
    "ContactUs": ("headset", BLUE),
    "GuideBook": ("book", BLUE),
    "PrivacyPolicy": ("shield-check", BLUE),
    "Transaction-Sales": ("tag", BLUE),
    "Transaction-Purchase": ("shopping-cart", BLUE),
    "RequireAppoval-Sales": ("tag", BLUE),
    "RequireAppoval-Purchases": ("shopping-cart", BLUE),
    "RequireAppoval-Expenses": ("receipt", BLUE),
    # Documents, payments and contacts
    "Buy": ("shopping-cart", INK),
    "Sell": ("tag", INK),
    "Customer": ("user", INK),
    "Vendor": ("building-store", INK),
    "SalesInvoice": ("file-dollar", INK),
    "PurchaseInvoice": ("file-invoice", INK),
    "ReceivePayment": ("cash-banknote", INK),
    "SendPayment": ("credit-card-pay", INK),
    "TransferFund": ("arrows-exchange", INK),
    "icon_purchase_invoice": ("file-invoice", INK),
    "icon_purchase_order": ("clipboard-list", INK),
    "icon_purchase_payment": ("credit-card-pay", INK),
    "icon-pay-bill-blue": ("credit-card-pay", BLUE),
    "ic-approve-log": ("list-check", INK),
    "ic-sale-create-transaction": ("file-plus", INK),
    "ic-sale-download": ("download", INK),
    "ic-sale-payment": ("cash-banknote", INK),
    "ic-sale-send-email": ("mail", INK),
    "ic-sale-share-link": ("link", INK),
    "ic-overview-create-invoice": ("file-invoice", INK),
    "ic-overview-create-order": ("clipboard-list", INK),
    "ic-overview-create-quote": ("file-text", INK),
    "ic-overview-expenses": ("receipt", ORANGE),
    "ic-list-attachment": ("paperclip", GREY),
    # Coloured variants named by their colour
    "ic-close-dark-black": ("x", BLACK),
    "ic-close-white": ("x", WHITE),
    "ic-dot-white": ("dots-vertical", WHITE),  # the options menu
    "ic-envelop-white": ("mail", WHITE),
    "ic-overview-add-white": ("plus", WHITE),
    "ic-overview-close-white": ("x", WHITE),
    "ic-sale-burger-white": ("menu-2", WHITE),
    "ic-sale-collapse": ("chevron-up", INK),
    "ic-sale-expand": ("chevron-down", INK),
    "ic-sale-up-black": ("chevron-up", BLACK),
    "ic-sale-down-black": ("chevron-down", BLACK),
    "ic-sale-up-blue": ("chevron-up", BLUE),
    "ic-sale-down-blue": ("chevron-down", BLUE),
    # Feature tour cards
    "ic-sale-200": ("tag", BLUE),
    "ic-sales-approval-200": ("clipboard-check", BLUE),
    "ic-report-200": ("chart-bar", BLUE),
    "icon-expenses-200": ("receipt", BLUE),
    # Satisfaction rating, 1 (worst) to 5
    "ic_rate1_active": ("mood-cry", ORANGE),
    "ic_rate2_active": ("mood-sad", ORANGE),
    "ic_rate3_active": ("mood-empty", ORANGE),
    "ic_rate4_active": ("mood-smile", ORANGE),
    "ic_rate5_active": ("mood-happy", ORANGE),
}


def shapes(svg_text):
    body = re.search(r"<svg[^>]*>(.*)</svg>", svg_text, re.S).group(1)
    # Drop the set's invisible 24x24 frame; keep every drawn shape, one to a line.
    elements = re.findall(r"<[a-z]+\b[^>]*/>", body)
    return [" ".join(e.split()) for e in elements if 'd="M0 0h24v24H0z"' not in e]


def icon_svg(svg_text, filled, colour, width):
    if filled:
        paint = f'fill="{colour}" stroke="none"'
    else:
        paint = (f'fill="none" stroke="{colour}" stroke-width="{width:g}" '
                 'stroke-linecap="round" stroke-linejoin="round"')
    lines = "".join(f"    {shape}\n" for shape in shapes(svg_text))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24" '
            f'{paint}>\n  <g id="tintLayer">\n{lines}  </g>\n</svg>\n')


def file_name(name):
    # As UIImageExt::pathForImageNamed reads it: "Cash & Bank" is Cash___Bank.svg.
    return re.sub(r"[^A-Za-z0-9_-]", "_", name)


def main():
    package = pathlib.Path(sys.argv[1])
    images = pathlib.Path(__file__).resolve().parent.parent / "resources" / "images"
    for name, (source, colour, *rest) in ICONS.items():
        filled = source.startswith("filled/")
        path = package / "icons" / (f"{source}.svg" if filled else f"outline/{source}.svg")
        (images / f"{file_name(name)}.svg").write_text(icon_svg(path.read_text(), filled, colour, rest[0] if rest else 2))
    shutil.copyfile(package / "LICENSE", images / "LICENSE")


if __name__ == "__main__":
    main()
