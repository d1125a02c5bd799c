#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace vrk {

class PlatformServices;

// The help documents, each under the program folder.
inline const QString HelpDocumentEnglish = QStringLiteral("HELP/HELP.HTM");
inline const QString HelpDocumentItalian = QStringLiteral("HELP/HELP_I.HTM");
inline const QString TutorialDocument = QStringLiteral("TUTORIAL/INDEX.HTML");
// The troop gallery, beside the viewer.
inline const QString IconHelperProgram = QStringLiteral("vrkglyph");

// A file of the program folder by its relative path.
QString programFolderPath(const QString& programDir, const QString& relativePath);

// Whether the seconds count `now` has moved on by four or more from `start`, counting on past 59 into the
// next minute: from 58 the wait ends at 2.
bool waitIsOver(int start, int now);

// Lets the processor rest between two looks at the clock during the wait.
void napBriefly();

// Hands a document or a URL to the desktop, then keeps window minimised for three to four seconds by the
// seconds count of the clock, so that the handler's window comes up in front, and restores it as it was
// (normal or maximised) with the focus. The wait sleeps and handles no event: input and repaints wait
// until it ends. `nap` runs between two looks at the clock.
void InternetShortCut(PlatformServices& services, QWidget& window, const QString& strHTML,
                      const std::function<void()>& nap = napBriefly);

// Starts one more troop gallery; says "Icon Helper Not Found!" when it cannot be started.
void startIconHelper(PlatformServices& services, QWidget* parent, const QString& programDir);

}  // namespace vrk
