/*
 * Writes one or several drawings into a DXF file through dxflib, from the strokes that strokesOf
 * lays out. writeElevationsDxf opens the file, then emits header, tables and blocks, entities and
 * objects in that order, as the output is a stream. writeTables declares the layers and the text
 * style before the entities name them. A cursor carries the left edge from one drawing to the
 * next, so that they stand side by side.
 */
#include "elevation-dxf.h"

#include <dl_dxf.h>

#include <memory>

namespace tc {

namespace {

// AutoCAD colour index per kind, near the colours of the paper drawing.
int aciOf(ElevationKind kind) {
    switch (kind) {
    case ElevationKind::plates:
    case ElevationKind::rim_joists:
        return 30; // orange-brown
    case ElevationKind::skids:
    case ElevationKind::ramp_stringers:
        return 3; // green
    case ElevationKind::foundation:
        return 9; // light grey
    case ElevationKind::door_track:
        return 250; // near black
    case ElevationKind::studs:
    case ElevationKind::gable_studs:
    case ElevationKind::floor_joists:
    case ElevationKind::marks:
        return 7; // black on white, white on black
    case ElevationKind::king_studs:
    case ElevationKind::jack_studs:
    case ElevationKind::gussets:
        return 5; // blue
    case ElevationKind::headers:
    case ElevationKind::sills:
    case ElevationKind::rafter_ties:
        return 1; // red
    case ElevationKind::cripples:
        return 6; // magenta
    case ElevationKind::rafters:
        return 40; // orange
    case ElevationKind::rough_openings:
        return 3; // green
    case ElevationKind::dimensions:
        return 8; // grey
    }
    return 7;
}

// DXF text justification: 0 left, 1 centre, 2 right, on the baseline.
int justificationOf(ElevationAnchor a) {
    return a == ElevationAnchor::left ? 0 : a == ElevationAnchor::right ? 2 : 1;
}

// Entities carry no look of their own: 256 and -1 mean by layer, so aciOf decides the colour once,
// in the layer table, and recolouring a layer in CAD changes what lies on it.
DL_Attributes on(ElevationKind kind) {
    return DL_Attributes(std::string(elevationKindName(kind)), 256, -1, "BYLAYER", 1.0);
}

// The tables and blocks every reader expects, in the order dxflib documents.
void writeTables(DL_Dxf& dxf, DL_WriterA& dw) {
    dw.sectionTables();
    dxf.writeVPort(dw);
    // The number passed here and to the other tables announces the entries that follow, so an
    // added entry needs its count raised.
    dw.tableLinetypes(3);
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    dw.tableEnd();
    // The extra one is layer 0, which holds the titles: 20 kinds make 21 layers.
    dw.tableLayers(static_cast<int>(ELEVATION_KINDS.size()) + 1);
    dxf.writeLayer(dw, DL_LayerData("0", 0), DL_Attributes("", 7, 100, "CONTINUOUS", 1.0));
    for (ElevationKind kind : ELEVATION_KINDS)
        dxf.writeLayer(dw, DL_LayerData(std::string(elevationKindName(kind)), 0),
                       DL_Attributes("", aciOf(kind), 100, "CONTINUOUS", 1.0));
    dw.tableEnd();
    dw.tableStyle(1);
    // The text entities refer to this style by name, so the spelling must match theirs.
    dxf.writeStyle(dw, DL_StyleData("standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
    dw.tableEnd();
    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    dxf.writeDimStyle(dw, 1, 1, 1, 1, 1);
    dxf.writeBlockRecord(dw);
    dw.tableEnd();
    dw.sectionEnd();

    dw.sectionBlocks();
    for (const char* block : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
        dxf.writeBlock(dw, DL_BlockData(block, 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(dw, block);
    }
    dw.sectionEnd();
}

} // namespace

std::string writeElevationDxf(const ElevationDrawing& drawing, const std::string& path) {
    return writeElevationsDxf({drawing}, path);
}

std::string writeElevationsDxf(const std::vector<ElevationDrawing>& drawings, const std::string& path) {
    DL_Dxf dxf;
    std::unique_ptr<DL_WriterA> dw(dxf.out(path.c_str(), DL_Codes::AC1015));
    if (!dw || dw->openFailed()) return "cannot write " + path;

    // writeHeader leaves the HEADER section open, so that variables can be added, each as its name
    // under code 9 and then its value, before sectionEnd closes it.
    dxf.writeHeader(*dw);
    dw->dxfString(9, "$INSUNITS");
    dw->dxfInt(70, 1); // inches
    dw->dxfString(9, "$MEASUREMENT");
    dw->dxfInt(70, 0); // imperial
    dw->sectionEnd();
    writeTables(dxf, *dw);

    dw->sectionEntities();
    double cursor = 0; // where the next drawing's left edge goes
    for (const ElevationDrawing& drawing : drawings) {
        const ElevationStrokes strokes = strokesOf(drawing);
        // Shifts the drawing so that its leftmost point lands on the cursor; y stays as drawn.
        // Bounds from -10 to 110 at cursor 0 give a dx of 10.
        const double dx = cursor - strokes.low.x, th = drawing.textHeight;
        for (const ElevationLine& l : strokes.lines)
            dxf.writeLine(*dw, DL_LineData(l.a.x + dx, l.a.y, 0, l.b.x + dx, l.b.y, 0), on(l.kind));
        for (const ElevationText& t : strokes.texts) {
            const double x = t.at.x + dx;
            // The point is given twice, as insertion and as alignment point: readers place centred
            // and right-aligned text by the second.
            dxf.writeText(*dw,
                          DL_TextData(x, t.at.y, 0, x, t.at.y, 0, t.height, 1.0, 0, justificationOf(t.anchor),
                                      0, t.text, "standard", 0),
                          on(t.kind));
        }
        // The title over each drawing, on layer 0: it belongs to no member kind.
        const double y = strokes.high.y + 2 * th;
        dxf.writeText(
            *dw, DL_TextData(cursor, y, 0, cursor, y, 0, 2 * th, 1.0, 0, 0, 0, drawing.title, "standard", 0),
            DL_Attributes("0", 256, -1, "BYLAYER", 1.0));
        // A width of 120 at a text height of 2 moves the cursor on by 144.
        cursor += strokes.high.x - strokes.low.x + 12 * th;
    }
    dw->sectionEnd();
    dxf.writeObjects(*dw);
    dxf.writeObjectsEnd(*dw);
    dw->dxfEOF();
    dw->close();
    return {};
}

} // namespace tc
