/*
 * Checks the files installed in the build's program folder, next to the test output. The
 * explanation pictures in both languages must load as JPEG at the size the program expects. The
 * installed licence must match the source asset line for line. The help file must be a PDF whose
 * extracted text names the program's windows.
 */
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include <filesystem>

#include "core/line_file.h"
#include "shell/app_info.h"
#include "shell/qt_explain_pictures.h"

#include <gtest/gtest.h>

namespace pellucor::test {

namespace {
// The build's program folder.
std::string program_folder() { return std::string(TEST_OUTPUT_DIR) + "/../bin"; }
// Joins the program folder and a file name through program_file and returns a QString, the type
// QImage and QFile take.
QString asset(const char* name) { return QString::fromStdString(program_file(program_folder(), name)); }
} // namespace

TEST(program_assets, explanation_pictures_are_jpegs_of_their_size)
{
    struct row {
        const char* en;
        const char* de;
        QSize size;
    };
    for (const row& r : {row{rotor_picture_en, rotor_picture_de, rotor_picture_size},
                         row{port_picture_en, port_picture_de, port_picture_size}}) {
        QImage en(asset(r.en), "JPG");
        QImage de(asset(r.de), "JPG");
        ASSERT_FALSE(en.isNull()) << r.en;
        ASSERT_FALSE(de.isNull()) << r.de;
        EXPECT_EQ(en.size(), r.size);
        EXPECT_EQ(de.size(), r.size);
        EXPECT_NE(en, de); // the labels differ
        // Besides decoding, checks the raw leading bytes of the English file.
        QFile f(asset(r.en));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.read(3).startsWith("\xFF\xD8\xFF"));
    }
}

TEST(program_assets, licence_text_is_ours)
{
    auto copy = read_line_file(program_file(program_folder(), licence_file_name));
    auto source = read_line_file(std::string(TEST_DATA_DIR) + "/../../assets/licence/" + licence_file_name);
    ASSERT_TRUE(copy);
    ASSERT_TRUE(source);
    EXPECT_EQ(*copy, *source);
    // The installed copy also has to start with the expected title line.
    EXPECT_EQ(copy->front(), "PELLUCOR V2021 - LICENCE AGREEMENT");
}

TEST(program_assets, help_file_is_a_pdf_describing_the_windows)
{
    QFile f(asset(help_file_name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF-"));
    f.close();
    // Text extraction needs pdftotext; without it the test skips after the PDF header check has
    // already passed.
    const QString tool = QStandardPaths::findExecutable("pdftotext");
    if (tool.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess p;
    p.start(tool, {asset(help_file_name), "-"});
    // Allows the tool 20 seconds, so a hang fails the test instead of stalling it.
    ASSERT_TRUE(p.waitForFinished(20000));
    ASSERT_EQ(p.exitCode(), 0);
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* words : {"Pellucor V2021 - Help", "The Design window", "Eccentricity",
                              "The Port Design window", "The Performance window", "Charts",
                              "CNC Output Files", "F1"})
        EXPECT_TRUE(text.contains(words)) << words;
}

} // namespace pellucor::test
