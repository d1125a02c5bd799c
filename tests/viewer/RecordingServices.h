#pragma once

#include <QString>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "viewer/PlatformServices.h"

namespace vrk::test {

// Stands in for the desktop: remembers what the window asked for, and answers from a script.
class RecordingServices : public PlatformServices {
  public:
    struct Message {
        MessageIcon icon;
        QString text;
    };
    // One show of a file dialog: which one, and its settings as they were when it was shown.
    struct DialogShow {
        bool save = false;
        FileDialogSettings settings;
    };

    int beeps = 0;
    int programEnds = 0;
    std::vector<Message> messages;

    // The answers of the next dialogs, in order: a path confirms it, nothing cancels. Without an answer
    // left a dialog is cancelled.
    std::deque<std::optional<QString>> dialogAnswers;
    std::vector<DialogShow> dialogs;
    QString current = QStringLiteral("/start");

    std::map<QString, QString> settings;

    std::vector<QString> openedDocuments;
    std::vector<QString> startedPrograms;
    bool startSucceeds = true;

    // The seconds the clock gives, one per question; the last one repeats.
    std::deque<int> clock{0};
    int clockQuestions = 0;

    Pointer pointer = Pointer::Default;
    std::vector<Pointer> pointerChanges;

    void beep() override { ++beeps; }
    void showMessage(QWidget*, MessageIcon icon, const QString& text) override {
        messages.push_back({icon, text});
    }
    void endProgram() override { ++programEnds; }

    bool showOpenDialog(QWidget*, FileDialogSettings& s) override { return answer(false, s); }
    bool showSaveDialog(QWidget*, FileDialogSettings& s) override { return answer(true, s); }
    QString currentFolder() override { return current; }

    std::optional<QString> setting(const QString& key) override {
        const auto found = settings.find(key);
        if (found == settings.end())
            return std::nullopt;
        return found->second;
    }
    void setSetting(const QString& key, const QString& value) override { settings[key] = value; }

    void openDocument(QWidget*, const QString& pathOrUrl) override { openedDocuments.push_back(pathOrUrl); }
    bool startProgram(const QString& path) override {
        startedPrograms.push_back(path);
        return startSucceeds;
    }
    int clockSeconds() override {
        ++clockQuestions;
        const int now = clock.front();
        if (clock.size() > 1)
            clock.pop_front();
        return now;
    }
    void setPointer(Pointer p) override {
        pointer = p;
        pointerChanges.push_back(p);
    }

  private:
    bool answer(bool save, FileDialogSettings& s) {
        dialogs.push_back({save, s});
        std::optional<QString> path;
        if (!dialogAnswers.empty()) {
            path = dialogAnswers.front();
            dialogAnswers.pop_front();
        }
        if (!path)
            return false;
        s.fileName = *path;
        // A confirmed dialog moves the current folder to the chosen file's, as the real one does.
        const qsizetype slash = path->lastIndexOf(QLatin1Char('/'));
        if (slash >= 0)
            current = path->left(slash == 0 ? 1 : slash);
        return true;
    }
};

}  // namespace vrk::test
