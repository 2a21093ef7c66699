#pragma once
// Scripted notices for window tests: records every notice, question and
// chooser with its text and caption, and answers from queues set by the test.
#include "okna/PowiadomieniaQt.h"

#include <QFont>
#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace kantrix::testy {

struct Zdarzenie {
    enum Rodzaj { Informacja, Pytanie, PlikDoZapisu, PlikDoOdczytu, Czcionka, Drukarka } rodzaj;
    QString tekst;                    // text of a notice or question; the filter of a chooser
    QString tytul;                    // caption; the default extension of a chooser
    QString naglowek;                 // a chooser's window title
    bool potwierdzNadpisanie = false; // a save chooser asks before replacing a file
    QWidget* rodzic = nullptr;        // the window it was shown over

    Zdarzenie(Rodzaj r, QString t = {}, QString ty = {}, QString n = {}, bool p = false)
        : rodzaj(r), tekst(std::move(t)), tytul(std::move(ty)), naglowek(std::move(n)),
          potwierdzNadpisanie(p) {}
};

class PowiadomieniaSkryptowe : public Powiadomienia {
public:
    std::vector<Zdarzenie> zdarzenia;
    std::deque<bool> odpowiedzi; // answers to questions, in order (default: No)
    std::deque<QString> pliki;   // chosen file names, in order (empty = cancel; default cancel)
    std::deque<std::optional<QFont>> czcionki;
    std::deque<bool> drukarki; // print chooser answers (default: cancel)
    // Runs when a notice or question is shown (e.g. to check the state at that moment).
    std::function<void(const Zdarzenie&)> przyZdarzeniu;
    int liczbaBeepow = 0;

    void Informacja(QWidget* rodzic, const QString& tekst, const QString& tytul = {}) override {
        zapisz(rodzic, {Zdarzenie::Informacja, tekst, tytul});
    }
    bool Pytanie(QWidget* rodzic, const QString& tekst, const QString& tytul) override {
        zapisz(rodzic, {Zdarzenie::Pytanie, tekst, tytul});
        return pobierz(odpowiedzi, false);
    }
    QString PlikDoZapisu(QWidget* rodzic, const QString& filtr, const QString& rozszerzenie,
                         const QString& tytul = {}, bool potwierdzNadpisanie = false) override {
        zapisz(rodzic, {Zdarzenie::PlikDoZapisu, filtr, rozszerzenie, tytul, potwierdzNadpisanie});
        return pobierz(pliki, QString());
    }
    QString PlikDoOdczytu(QWidget* rodzic, const QString& filtr, const QString& rozszerzenie) override {
        zapisz(rodzic, {Zdarzenie::PlikDoOdczytu, filtr, rozszerzenie});
        return pobierz(pliki, QString());
    }
    std::optional<QFont> WybierzCzcionke(QWidget* rodzic, const QFont&) override {
        zapisz(rodzic, {Zdarzenie::Czcionka, {}, {}});
        return pobierz(czcionki, std::optional<QFont>());
    }
    bool WybierzDrukarke(QWidget* rodzic, QPrinter&) override {
        zapisz(rodzic, {Zdarzenie::Drukarka, {}, {}});
        return pobierz(drukarki, false);
    }
    void Beep() override { ++liczbaBeepow; }

    // Texts of the notices and questions shown so far, in order.
    std::vector<QString> teksty() const {
        std::vector<QString> t;
        for (const auto& z : zdarzenia)
            if (z.rodzaj == Zdarzenie::Informacja || z.rodzaj == Zdarzenie::Pytanie) t.push_back(z.tekst);
        return t;
    }

private:
    void zapisz(QWidget* rodzic, Zdarzenie z) {
        z.rodzic = rodzic;
        zdarzenia.push_back(z);
        if (przyZdarzeniu) przyZdarzeniu(zdarzenia.back());
    }
    template <class T, class D> static T pobierz(std::deque<T>& q, D domyslna) {
        if (q.empty()) return T(domyslna);
        T v = q.front();
        q.pop_front();
        return v;
    }
};

} // namespace kantrix::testy
