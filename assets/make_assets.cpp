// Writes the program's own files into the program folder:
//   make_assets <program folder> <help text (Markdown)>
// the help PDF, the four explanation pictures (English and German) and the
// five GT-SUITE slides.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

#include "gtsuite/qt_gt_pictures.h"
#include "shell/qt_explain_pictures.h"

namespace {

// Saves as JPEG at quality 92 whatever the path's extension says. On failure it names the path on
// stderr and returns false, so the caller can still go on to the other files.
bool write_picture(const QImage& img, const QString& path)
{
    if (img.save(path, "JPG", 92))
        return true;
    std::fprintf(stderr, "make_assets: cannot write %s\n", qPrintable(path));
    return false;
}

// Reads the Markdown source as UTF-8 and lays it out in 10-point DejaVu Sans. It prints that to an
// A4 portrait PDF at 300 dpi with 20 mm margins on every side. It returns false if the source
// cannot be opened or no PDF results.
bool write_help(const QString& source, const QString& pdf)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_assets: cannot read %s\n", qPrintable(source));
        return false;
    }
    QTextDocument doc;
    QFont body("DejaVu Sans");
    body.setPointSize(10);
    doc.setDefaultFont(body);
    doc.setMarkdown(QString::fromUtf8(in.readAll()));

    QPdfWriter writer(pdf);
    writer.setTitle("Pellucor V2021 Help");
    writer.setCreator("Pellucor");
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
    writer.setResolution(300);
    doc.print(&writer);
    // print gives no status, so a missing or empty file is the only sign that nothing was written.
    if (!QFile::exists(pdf) || QFile(pdf).size() == 0) {
        std::fprintf(stderr, "make_assets: cannot write %s\n", qPrintable(pdf));
        return false;
    }
    return true;
}

} // namespace

// Exit status is 2 for a wrong argument count, 1 if any file failed, and 0 when every file was
// written.
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_assets <program folder> <help.md>\n");
        return 2;
    }
    // Qt accepts '/' as a separator on every platform, so the names below are simply appended.
    const QString folder = QString::fromLocal8Bit(argv[1]) + '/';
    bool ok = write_help(QString::fromLocal8Bit(argv[2]), folder + "PLR_V2021_Help_EN.pdf");
    // ok stands after the call so that a failure does not short-circuit the later writes; every
    // file is still attempted.
    ok = write_picture(pellucor::rotor_explanation_picture(1), folder + "explain screen - small1.jpg") && ok;
    ok = write_picture(pellucor::rotor_explanation_picture(2),
                       folder + "explain screen - small german1.jpg") && ok;
    ok = write_picture(pellucor::port_explanation_picture(1), folder + "port explain - small2.jpg") && ok;
    ok = write_picture(pellucor::port_explanation_picture(2),
                       folder + "port explain - small german2.jpg") && ok;
    // Slides run from 1 through gt_slide_count inclusive, each under the name gt_slide_file gives
    // it.
    for (int slide = 1; slide <= pellucor::gt_slide_count; ++slide)
        ok = write_picture(pellucor::gt_slide_picture(slide), folder + pellucor::gt_slide_file(slide)) && ok;
    return ok ? 0 : 1;
}
