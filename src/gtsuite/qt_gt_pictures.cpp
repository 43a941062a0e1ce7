/*
 * Paints the GT-SUITE information slides and the GT-SUITE button into QImages with QPainter, using
 * fixed coordinates, colours and the DejaVu Sans font. Each slide gets a dark title band, its body
 * lines from the slides table, the four-box export chain from draw_chain with one box highlighted,
 * and a page counter in the corner. gt_slide_file gives the JPEG name for the same slide number,
 * and both functions send a number outside 1 to gt_slide_count to slide 1. The button is drawn
 * twice, raised and pressed, with its lighting swapped and its content shifted one pixel.
 */
#include "gtsuite/qt_gt_pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QPen>
#include <QRectF>

namespace pellucor {

namespace {

// One slide's title and five body lines; an unused line is an empty string, which draws nothing
// but still moves the next line down 30 pixels.
struct slide_text {
    const char* title;
    const char* lines[5];
};

// What each slide tells: the road from the design to a running model.
constexpr slide_text slides[gt_slide_count] = {
    {"Pellucor & GT-SUITE",
     {"Pellucor hands a finished gerotor design to GT-SUITE",
      "as a ready-to-run pump model:",
      "rotors and ports as STEP solids, converted by GEM3D,",
      "with 36 operating cases from your speed and pressure range.", ""}},
    {"1. Design and calculate",
     {"Calculate Profiles, Design Ports and Calculate Performance.",
      "The GT-SUITE controls of the performance window",
      "are enabled by a successful performance calculation.", "", ""}},
    {"2. Choose the version and the fluid",
     {"Pick your GT-SUITE version: its object library supplies",
      "the list of fluids. GT-SUITE is found through the",
      "GTIHOME environment variable of its installation.", "", ""}},
    {"3. Build the model",
     {"Press the GT-SUITE button: the STEP files are written,",
      "GEM3D converts them and the model is completed with",
      "gaps, friction, plots, parameters and cases.",
      "A running GT-SUITE licence is needed.", ""}},
    {"4. Open it in GT-ISE",
     {"The model is kept in the GT_files folder of Pellucor,",
      "named after the project (project-1, project-2, ...),",
      "with its profile file beside it, and opened in GT-ISE.",
      "See the User Guide (F1) for details.", ""}},
};

// The chain of the export, the current stage highlighted.
void draw_chain(QPainter& p, int stage)
{
    // The chain always has four boxes with three arrows between them, so the highlight can only
    // fall on stages 1 to 4.
    const char* boxes[] = {"Pellucor", "STEP files", "GEM3D", "GT-ISE"};
    const double w = 120, h = 46, gap = 32, top = 360;
    // Centres the chain horizontally: (644 - (4 * 120 + 3 * 32)) / 2 = (644 - 576) / 2 = 34 pixels
    // from the left edge.
    const double left = (gt_slide_size.width() - (4 * w + 3 * gap)) / 2;
    QFont f("DejaVu Sans");
    f.setPixelSize(15);
    f.setBold(true);
    p.setFont(f);
    for (int k = 0; k < 4; ++k) {
        const QRectF r(left + k * (w + gap), top, w, h);
        p.setPen(QPen(QColor(30, 60, 110), 2));
        // A box is highlighted when its number, counted from 1, equals stage. gt_slide_picture
        // passes the slide's index from 0, so slide 1 highlights nothing, slide 2 highlights
        // "Pellucor" and slide 5 highlights "GT-ISE".
        p.setBrush(k + 1 == stage ? QColor(250, 190, 60) : QColor(225, 235, 250));
        p.drawRoundedRect(r, 8, 8);
        p.setPen(QColor(20, 30, 50));
        p.drawText(r, Qt::AlignCenter, QString::fromLatin1(boxes[k]));
        // Arrows are drawn only after the first three boxes. Each is a line across the gap with a
        // 4-pixel margin at both ends, plus two strokes 7 pixels back and 5 pixels up and down to
        // form the head.
        if (k < 3) {
            const double y = top + h / 2, x0 = r.right() + 4, x1 = r.right() + gap - 4;
            p.setPen(QPen(QColor(30, 60, 110), 2));
            p.drawLine(QPointF(x0, y), QPointF(x1, y));
            p.drawLine(QPointF(x1, y), QPointF(x1 - 7, y - 5));
            p.drawLine(QPointF(x1, y), QPointF(x1 - 7, y + 5));
        }
    }
}

} // namespace

const char* gt_slide_file(int slide)
{
    static const char* const names[gt_slide_count] = {"GT_screen_1.jpg", "GT_screen_2.jpg", "GT_screen_3.jpg",
                                                      "GT_screen_4.jpg", "GT_screen_5.jpg"};
    // A number outside 1 to gt_slide_count gives the first file rather than reading past the
    // array; 0 and 6 both give "GT_screen_1.jpg".
    return names[slide >= 1 && slide <= gt_slide_count ? slide - 1 : 0];
}

QImage gt_slide_picture(int slide)
{
    // The same clamp as gt_slide_file, so a picture and its file name always belong to the same
    // slide.
    const int k = slide >= 1 && slide <= gt_slide_count ? slide - 1 : 0;
    QImage img(gt_slide_size, QImage::Format_RGB32);
    img.fill(QColor(248, 250, 255));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The title band is 70 pixels tall across the full width. The title is drawn inside it with a
    // 24-pixel margin on each side and centred vertically.
    p.fillRect(QRectF(0, 0, gt_slide_size.width(), 70), QColor(30, 60, 110));
    QFont title("DejaVu Sans");
    title.setPixelSize(26);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRectF(24, 0, gt_slide_size.width() - 48, 70), Qt::AlignVCenter | Qt::AlignLeft,
               QString::fromUtf8(slides[k].title));
    QFont body("DejaVu Sans");
    body.setPixelSize(17);
    p.setFont(body);
    p.setPen(QColor(20, 30, 50));
    // Body baselines start at 110 and step by 30, so the fifth line sits at 230, well above the
    // chain at y 360.
    double y = 110;
    for (const char* line : slides[k].lines) {
        p.drawText(QPointF(36, y), QString::fromUtf8(line));
        y += 30;
    }
    // Passes the slide's index from 0 as the stage; see draw_chain for which box this highlights.
    draw_chain(p, k);
    QFont small("DejaVu Sans");
    small.setPixelSize(13);
    p.setFont(small);
    // The counter occupies a 24-pixel-high strip that starts 34 pixels above the bottom edge and
    // is right-aligned 20 pixels in from the right edge; slide 3 shows "3 / 5".
    p.drawText(QRectF(0, gt_slide_size.height() - 34, gt_slide_size.width() - 20, 24),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1 / %2").arg(k + 1).arg(gt_slide_count));
    return img;
}

QImage gt_button_picture(bool pressed)
{
    const double w = gt_button_size.width(), h = gt_button_size.height();
    QImage img(gt_button_size, QImage::Format_RGB32);
    img.fill(QColor(212, 208, 200));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The face, lit from the top; held down, from the bottom.
    QLinearGradient face(0, 0, 0, h);
    // The gradient stops at 0 (top) and 1 (bottom) swap when pressed, so the lighter colour moves
    // from the top to the bottom.
    face.setColorAt(pressed ? 1 : 0, QColor(70, 110, 175));
    face.setColorAt(pressed ? 0 : 1, QColor(30, 60, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 5, 5);
    // The edge: light above and left when raised, dark when sunk.
    const QColor light(235, 240, 250), dark(15, 25, 45);
    p.setBrush(Qt::NoBrush);
    // The top and left edges are light when raised and dark when pressed. The bottom and right
    // edges use the opposite colour, so the bevel appears to flip. The half-pixel positions place
    // each 1-pixel line on a single pixel row or column.
    p.setPen(QPen(pressed ? dark : light, 1));
    p.drawLine(QPointF(2, 1.5), QPointF(w - 3, 1.5));
    p.drawLine(QPointF(1.5, 2), QPointF(1.5, h - 3));
    p.setPen(QPen(pressed ? light : dark, 1));
    p.drawLine(QPointF(2, h - 1.5), QPointF(w - 3, h - 1.5));
    p.drawLine(QPointF(w - 1.5, 2), QPointF(w - 1.5, h - 3));
    // The content moves with the face as it is pressed.
    const double shift = pressed ? 1 : 0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 190, 60));
    p.drawPolygon(QPolygonF({QPointF(10 + shift, 12 + shift), QPointF(24 + shift, 20 + shift),
                             QPointF(10 + shift, 28 + shift)}));
    QFont f("DejaVu Sans");
    f.setPixelSize(15);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    // The caption box starts at x 28, just right of the triangle, whose tip is at x 24.
    p.drawText(QRectF(28 + shift, shift, w - 32, h), Qt::AlignCenter, QStringLiteral("GT-SUITE"));
    return img;
}

} // namespace pellucor
