/*
 * Carries out the desktop's requests to the operating system through Qt: clipboard, browser, file
 * dialogs, the desktop folder, pointer position, random numbers, credentials and quitting. Each
 * method is a direct call into Qt or into the credential store functions. QtFileFilter turns the
 * kit's pipe-separated filter into the form the file dialog expects.
 */
#include "kit/qt/qt_system.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QUrl>

#include "kit/qt/credential_store.h"

namespace kit::qt {

void QtSystem::PutOnClipboard(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void QtSystem::OpenWebAddress(const std::string& address) {
    QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) return;
    QDesktopServices::openUrl(url);
}

std::string QtFileFilter(const std::string& kitFilter) {
    const QStringList parts = QString::fromStdString(kitFilter).split(QLatin1Char('|'));
    QStringList filters;
    // Parts come in description/pattern pairs, and a trailing unpaired part is dropped: "A|*.a|B"
    // yields one filter.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        // The kit separates patterns with ';' and Qt with spaces, so "*.txt;*.log" becomes "*.txt
        // *.log".
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        // The description often carries the pattern already ("文本文件(*.txt)"); Qt reads the last
        // parenthesis as the patterns, so put the real ones there.
        int open = description.lastIndexOf(QLatin1Char('('));
        // The open > 0 test keeps a description that is nothing but a parenthesis, which would
        // otherwise become empty.
        if (open > 0 && description.endsWith(QLatin1Char(')')))
            description = description.left(open).trimmed();
        filters << description + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;")).toStdString();
}

std::optional<std::string> QtSystem::RunFileDialog(const FileDialogRequest& request) {
    const QString title = QString::fromStdString(request.title);
    // An empty folder falls back to the home folder, and the suggested file name is joined onto it
    // to form the starting path.
    const QString folder = request.folder.empty() ? QDir::homePath() : QString::fromStdString(request.folder);
    const QString start = QDir(folder).filePath(QString::fromStdString(request.fileName));
    const QString filter = QString::fromStdString(QtFileFilter(request.filter));
    QWidget* parent = QApplication::activeWindow();
    // Qt's save dialog asks before it overwrites an existing file.
    QString chosen = request.save ? QFileDialog::getSaveFileName(parent, title, start, filter)
                                  : QFileDialog::getOpenFileName(parent, title, start, filter);
    // An empty result means the dialog was cancelled.
    if (chosen.isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(chosen).toStdString();
}

std::string QtSystem::DesktopFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation).toStdString();
}

Point QtSystem::CursorPosition() {
    QPoint p = QCursor::pos();
    return Point{p.x(), p.y()};
}

int QtSystem::RandomBetween(int low, int high) {
    // When high <= low, low is returned without a draw. bounded excludes its upper limit, hence
    // the +1, taken in 64 bits so that a high of INT_MAX cannot overflow: 1..6 draws from [1, 7).
    if (high <= low) return low;
    return static_cast<int>(
        QRandomGenerator::global()->bounded(static_cast<qint64>(low), static_cast<qint64>(high) + 1));
}

bool QtSystem::CredentialAvailable() {
    return CredentialStoreAvailable();
}
std::optional<std::string> QtSystem::CredentialGet(const std::string& key) {
    return ReadCredential(key);
}
bool QtSystem::CredentialPut(const std::string& key, const std::string& secret) {
    return WriteCredential(key, secret);
}
void QtSystem::CredentialErase(const std::string& key) {
    EraseCredential(key);
}

void QtSystem::Quit() {
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

}  // namespace kit::qt
