#pragma once

#include <QDir>
#include <QString>

class QWidget;

namespace zl {

class MainWindow;
struct SampleQuestion;

// Takes the manual's pictures: builds each window the manual shows, with the
// sample question, and saves what it draws as a PNG file named after it.
class ShotSession {
public:
    explicit ShotSession(const QString& imagesFolder);

    // False when a picture could not be saved; `failures` names it.
    bool takeAll(MainWindow& form, const SampleQuestion& sample);
    QStringList failures() const { return m_failures; }

private:
    void shoot(QWidget& window, const QString& name);
    void shootEditor(MainWindow& form);
    void shootToolBars(MainWindow& form);
    void shootTestDialogs(MainWindow& form);
    void shootActionDialogs(MainWindow& form, const SampleQuestion& sample);
    void shootComponentDialogs(MainWindow& form);
    void shootConditionDialogs(MainWindow& form);
    void shootCompileDialog(MainWindow& form);
    void shootPlayer(MainWindow& form);

    QDir m_folder;
    QStringList m_failures;
};

} // namespace zl
