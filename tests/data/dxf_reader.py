"""Reads a DXF file with ezdxf and prints what the tests check:
the version, the audit's error count, the layers, each entity of the model
space, and the vertices of every polyline, one "x y" line each."""
import sys

try:
    import ezdxf
except ImportError:
    print("ezdxf is not installed")
    sys.exit(3)

doc = ezdxf.readfile(sys.argv[1])
print("version", doc.dxfversion)
auditor = doc.audit()
print("audit_errors", len(auditor.errors))
for error in auditor.errors:
    print("audit_error", error)
print("layers", " ".join(layer.dxf.name for layer in doc.layers))
for entity in doc.modelspace():
    if entity.dxftype() == "POLYLINE":
        vertices = list(entity.vertices)
        print("polyline", entity.dxf.layer, len(vertices), int(entity.is_closed))
        for v in vertices:
            x, y, z = v.dxf.location
            print(repr(x), repr(y), repr(z))
    else:
        print("entity", entity.dxftype(), entity.dxf.layer)
