#pragma once

#include <QObject>

namespace zl {

class MainWindow;
class PageManager;
class PageStore;

// "Вид" → "Правка колонтитула": switches the canvas between the numbered
// pages and the header and footer band, page 0. Each switch saves what is
// on the canvas and loads the other; the band has its own height, and the
// page edited before comes back when the band is left.
class BandEditing : public QObject {
    Q_OBJECT
public:
    BandEditing(MainWindow& form, PageStore& store, PageManager& pages);

    void toggle(bool editBand);

private:
    void enterBand();
    void leaveBand();
    void writeHeightSetting(const QString& key);

    MainWindow& m_form;
    PageStore& m_store;
    PageManager& m_pages;
};

} // namespace zl
