#pragma once
// The program's help window: the Polish help pages built into the program
// (the Qt resource :/pomoc/), opened at the page of a help context number.
#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QPushButton;

namespace kantrix {

class TPomoc : public QWidget {
    Q_OBJECT
public:
    explicit TPomoc(QWidget* rodzic = nullptr);

    // Shows the window at the page of the context; an unknown context (or 0)
    // shows the contents page.
    void Pokaz(int kontekst);
    int Kontekst() const { return kontekst_; }
    QUrl Adres() const;
    QTextBrowser* Przegladarka() const { return przegladarka_; }

    // The page (with its anchor) of a context; the contents page for one
    // that has none.
    static QUrl AdresKontekstu(int kontekst);
    // Every context number that has a page of its own.
    static QList<int> ZnaneKonteksty();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QTextBrowser* przegladarka_;
    QPushButton* spis_;
    QPushButton* wstecz_;
    QPushButton* dalej_;
    QPushButton* zamknij_;
    int kontekst_ = 0;
};

// The help window of the F1 handling, or nullptr before the first help was shown.
TPomoc* OknoPomocy();

} // namespace kantrix
