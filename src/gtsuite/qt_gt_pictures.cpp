#include "gtsuite/qt_gt_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QRectF>

namespace pellucor {

namespace {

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
    const char* boxes[] = {"Pellucor", "STEP files", "GEM3D", "GT-ISE"};
    const double w = 120, h = 46, gap = 32, top = 360;
    const double left = (gt_slide_size.width() - (4 * w + 3 * gap)) / 2;
    QFont f("DejaVu Sans");
    f.setPixelSize(15);
    f.setBold(true);
    p.setFont(f);
    for (int k = 0; k < 4; ++k) {
        const QRectF r(left + k * (w + gap), top, w, h);
        p.setPen(QPen(QColor(30, 60, 110), 2));
        p.setBrush(k + 1 == stage ? QColor(250, 190, 60) : QColor(225, 235, 250));
        p.drawRoundedRect(r, 8, 8);
        p.setPen(QColor(20, 30, 50));
        p.drawText(r, Qt::AlignCenter, QString::fromLatin1(boxes[k]));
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
    return names[slide >= 1 && slide <= gt_slide_count ? slide - 1 : 0];
}

QImage gt_slide_picture(int slide)
{
    const int k = slide >= 1 && slide <= gt_slide_count ? slide - 1 : 0;
    QImage img(gt_slide_size, QImage::Format_RGB32);
    img.fill(QColor(248, 250, 255));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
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
    double y = 110;
    for (const char* line : slides[k].lines) {
        p.drawText(QPointF(36, y), QString::fromUtf8(line));
        y += 30;
    }
    draw_chain(p, k);
    QFont small("DejaVu Sans");
    small.setPixelSize(13);
    p.setFont(small);
    p.drawText(QRectF(0, gt_slide_size.height() - 34, gt_slide_size.width() - 20, 24),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1 / %2").arg(k + 1).arg(gt_slide_count));
    return img;
}

} // namespace pellucor
