"""Describes an .xlsx file as openpyxl reads it, one fact a line, fields
separated by tabs, for the workbook tests:

  sheet  <index> <name>
  active <name>
  cell   <sheet> <A1> <n|s|other> <value>        (numbers in repr form)
  chart  <sheet> <k> <tag> <style> <from col> <from col offset> <from row>
         <from row offset> <to col> <to col offset> <to row> <to row offset>
         <title>                                 (offsets in EMU; title or "-")
  series <sheet> <k> <j> <name> <x ref> <y ref> <smooth> <marker>
  axis   <sheet> <k> <x|y> <title>

Run: python3 read_workbook.py BOOK.xlsx
"""
import sys

import openpyxl


def rich_text(title):
    if title is None or title.tx is None or title.tx.rich is None:
        return "-"
    parts = []
    for p in title.tx.rich.p:
        for r in p.r or []:
            parts.append(r.t)
    return "".join(parts)


def num_ref(ref):
    if ref is None:
        return "-"
    if ref.numRef is not None:
        return ref.numRef.f
    return "-"


def clean(text):
    return str(text).replace("\t", " ").replace("\n", " ").replace("\r", " ")


def main(path):
    book = openpyxl.load_workbook(path)
    out = []
    for i, ws in enumerate(book.worksheets):
        out.append(["sheet", str(i + 1), ws.title])
    out.append(["active", book.active.title])
    for ws in book.worksheets:
        for row in ws.iter_rows():
            for c in row:
                if c.value is None:
                    continue
                if c.data_type == "n":
                    out.append(["cell", ws.title, c.coordinate, "n", repr(float(c.value))])
                elif c.data_type == "s":
                    out.append(["cell", ws.title, c.coordinate, "s", clean(c.value)])
                else:
                    out.append(["cell", ws.title, c.coordinate, c.data_type, clean(c.value)])
        for k, chart in enumerate(ws._charts, start=1):
            a = chart.anchor
            style = chart.scatterStyle if hasattr(chart, "scatterStyle") else "-"
            out.append(["chart", ws.title, str(k), chart.tagname, str(style),
                        str(a._from.col), str(a._from.colOff), str(a._from.row), str(a._from.rowOff),
                        str(a.to.col), str(a.to.colOff), str(a.to.row), str(a.to.rowOff),
                        clean(rich_text(chart.title))])
            for j, s in enumerate(chart.series, start=1):
                name = s.tx.v if s.tx is not None and s.tx.v is not None else "-"
                # openpyxl reads the symbol "none" as None.
                marker = "-" if s.marker is None else (s.marker.symbol or "none")
                out.append(["series", ws.title, str(k), str(j), clean(name), num_ref(s.xVal), num_ref(s.yVal),
                            str(bool(s.smooth)), str(marker)])
            out.append(["axis", ws.title, str(k), "x", clean(rich_text(chart.x_axis.title))])
            out.append(["axis", ws.title, str(k), "y", clean(rich_text(chart.y_axis.title))])
    sys.stdout.write("".join("\t".join(fields) + "\n" for fields in out))


if __name__ == "__main__":
    main(sys.argv[1])
