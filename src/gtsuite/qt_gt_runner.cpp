/*
 * Runs GT-SUITE's gemc and gtise launchers as child processes and blocks until each one exits.
 * convert and open_model each call run, then pass its result to log along with the same arguments
 * and return what log returns.
 */
#include "gtsuite/qt_gt_runner.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace pellucor {

bool qt_gt_runner::convert(int version_year, const std::string& gem_path)
{
    return log("gemc", version_year, gem_path, run("gemc", version_year, gem_path));
}

bool qt_gt_runner::open_model(int version_year, const std::string& gtm_path)
{
    return log("gtise", version_year, gtm_path, run("gtise", version_year, gtm_path));
}

bool qt_gt_runner::run(const char* launcher, int version_year, const std::string& path)
{
    // Returns false without starting anything when GTIHOME is empty or relative, or when the
    // launcher is not executable.
    const QString home = qEnvironmentVariable("GTIHOME");
    if (home.isEmpty() || QDir::isRelativePath(home))
        return false;
    const QString program = QDir(home).filePath(QStringLiteral("bin/") + QString::fromLatin1(launcher));
    if (!QFileInfo(program).isExecutable())
        return false;
    QProcess p;
    p.setProgram(program);
    // The arguments are passed as a list, for example "-v2021" and the path, so a path containing
    // spaces stays one argument.
    p.setArguments({QStringLiteral("-v%1").arg(version_year), QString::fromStdString(path)});
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start();
    if (!p.waitForStarted(-1))
        return false;
    // Returns true once the process has started, whatever exit code it ends with.
    p.waitForFinished(-1);
    return true;
}

} // namespace pellucor
