// The real notices and choosers: Qt's message box, file, font and print dialogs.
#include "okna/PowiadomieniaQt.h"

#include "okna/TlumaczeniaQt.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QTreeView>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>

namespace kantrix {

void Sygnal(Powiadomienia& p, int wzor) {
    int ile = 0;
    switch (wzor) {
    case 1:
    case 3: ile = 1; break;
    case 2: ile = 64; break;
    case 4: ile = 3; break;
    default: break;
    }
    for (int i = 0; i < ile; ++i)
        p.Beep();
}

QStringList FiltrQt(const QString& filtr) {
    const QStringList czesci = filtr.split(QLatin1Char('|'));
    QStringList wynik;
    for (qsizetype i = 0; i < czesci.size(); i += 2) {
        const QString opis = czesci[i].trimmed();
        if (i + 1 >= czesci.size()) { // a description without patterns: Qt reads it as it is
            if (!opis.isEmpty()) wynik << opis;
            break;
        }
        QStringList wzorce = czesci[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& w : wzorce)
            w = w.trimmed();
        const QString wNawiasie = QLatin1Char('(') + wzorce.join(QLatin1Char(' ')) + QLatin1Char(')');
        // Qt takes the patterns from the parentheses at the end of the description,
        // separated by blanks; a description that shows them its own way loses them.
        QString nazwa = opis;
        if (nazwa.endsWith(QLatin1Char(')')) && nazwa.lastIndexOf(QLatin1Char('(')) >= 0)
            nazwa = nazwa.left(nazwa.lastIndexOf(QLatin1Char('('))).trimmed();
        wynik << (nazwa.isEmpty() ? wNawiasie : nazwa + QLatin1Char(' ') + wNawiasie);
    }
    return wynik;
}

QString DodajRozszerzenie(const QString& nazwa, const QString& rozszerzenie) {
    if (nazwa.isEmpty() || rozszerzenie.isEmpty()) return nazwa;
    const QString plik = QFileInfo(nazwa).fileName();
    if (plik.isEmpty() || plik.contains(QLatin1Char('.'))) return nazwa;
    return nazwa + QLatin1Char('.') + rozszerzenie;
}

namespace {

// The chooser's list with its sizes and dates in Polish, whatever the
// session's locale (Qt's model writes them in the system's).
class PolskieRozmiaryIDaty : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& indeks, int rola) const override {
        const auto* model = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (rola != Qt::DisplayRole || !model || (indeks.column() != 1 && indeks.column() != 3))
            return QIdentityProxyModel::data(indeks, rola);
        const QModelIndex zrodlo = mapToSource(indeks);
        const QLocale polski(QLocale::Polish, QLocale::Poland);
        if (indeks.column() == 3) return polski.toString(model->lastModified(zrodlo), QLocale::ShortFormat);
        if (model->isDir(zrodlo)) return QIdentityProxyModel::data(indeks, rola);
        return polski.formattedDataSize(model->size(zrodlo));
    }
};

} // namespace

void PolskieKolumnyWyboruPliku(QFileDialog& okno) {
    okno.setProxyModel(new PolskieRozmiaryIDaty(&okno));
    // Every column but the name as wide as its texts, the name taking the
    // rest: a small screen cuts names, not sizes, kinds or dates.
    if (auto* widok = okno.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* naglowek = widok->header();
        naglowek->setStretchLastSection(false);
        naglowek->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int k = 1; k < naglowek->count(); ++k)
            naglowek->setSectionResizeMode(k, QHeaderView::ResizeToContents);
    }
}

void PowiadomieniaQt::Informacja(QWidget* rodzic, const QString& tekst, const QString& tytul) {
    QMessageBox okno(QMessageBox::Information, tytul.isEmpty() ? TytulInformacji() : tytul, tekst,
                     QMessageBox::Ok, rodzic);
    okno.exec();
}

bool PowiadomieniaQt::Pytanie(QWidget* rodzic, const QString& tekst, const QString& tytul) {
    QMessageBox okno(QMessageBox::Question, tytul, tekst, QMessageBox::Yes | QMessageBox::No, rodzic);
    okno.setDefaultButton(QMessageBox::Yes);
    okno.setEscapeButton(QMessageBox::No);
    return okno.exec() == QMessageBox::Yes;
}

QString KatalogPrzykladow() {
    const QString nazwa = QStringLiteral("Przykłady");
    // Beside the program first (an installation moved elsewhere), then where it was installed.
    const QStringList miejsca = {
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/kantrix/") + nazwa),
        QStringLiteral(KANTRIX_KATALOG_DANYCH "/") + nazwa,
    };
    for (const QString& m : miejsca)
        if (QFileInfo(m).isDir()) return QDir::cleanPath(m);
    return {};
}

QString TekstPelnejSciezki(const QString& wybrany, const QString& rozszerzenie) {
    const QFileInfo plik(wybrany);
    if (wybrany.isEmpty() || plik.isDir())
        return QStringLiteral("Plik do zapisu: (wpisz nazwę) w katalogu %1")
            .arg(QDir::toNativeSeparators(QDir::cleanPath(wybrany)));
    return QStringLiteral("Plik do zapisu: %1")
        .arg(QDir::toNativeSeparators(DodajRozszerzenie(QDir::cleanPath(wybrany), rozszerzenie)));
}

namespace {

// A line under the chooser's name field with the full path of the file the
// chooser's answer names, kept up to date as the user types or moves.
void PokazPelnaSciezke(QFileDialog& okno, const QString& rozszerzenie) {
    auto* siatka = qobject_cast<QGridLayout*>(okno.layout());
    if (!siatka) return; // not Qt's own layout: nothing to add to
    auto* sciezka = new QLabel(&okno);
    sciezka->setObjectName(QStringLiteral("pelnaSciezka"));
    sciezka->setTextInteractionFlags(Qt::TextSelectableByMouse);
    sciezka->setWordWrap(true);
    siatka->addWidget(sciezka, siatka->rowCount(), 0, 1, siatka->columnCount());
    const auto odswiez = [&okno, sciezka, rozszerzenie] {
        sciezka->setText(TekstPelnejSciezki(okno.selectedFiles().value(0), rozszerzenie));
    };
    QObject::connect(&okno, &QFileDialog::currentChanged, sciezka, odswiez);
    QObject::connect(&okno, &QFileDialog::directoryEntered, sciezka, odswiez);
    // Every way to another folder (the side bar, a typed path, the program) moves the list's root.
    if (auto* lista = okno.findChild<QFileSystemModel*>())
        QObject::connect(lista, &QFileSystemModel::rootPathChanged, sciezka, odswiez);
    if (auto* nazwa = okno.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        QObject::connect(nazwa, &QLineEdit::textChanged, sciezka, odswiez);
    odswiez();
}

} // namespace

PowiadomieniaQt::PowiadomieniaQt(QString katalogPrzykladow, QString katalogDomowy)
    : przyklady_(std::move(katalogPrzykladow)),
      dom_(katalogDomowy.isEmpty() ? QDir::homePath() : std::move(katalogDomowy)) {}

QString PowiadomieniaQt::wybierzPlik(QWidget* rodzic, const QString& filtr, const QString& rozszerzenie,
                                     bool zapis, const QString& tytul, bool potwierdzNadpisanie) {
    QFileDialog okno(rodzic);
    // Qt's own chooser: a platform one may ignore the side bar.
    okno.setOption(QFileDialog::DontUseNativeDialog, true);
    if (!tytul.isEmpty()) okno.setWindowTitle(tytul);
    if (zapis && !potwierdzNadpisanie) okno.setOption(QFileDialog::DontConfirmOverwrite, true);
    okno.setAcceptMode(zapis ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    okno.setFileMode(zapis ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filtry = FiltrQt(filtr);
    if (!filtry.isEmpty()) okno.setNameFilters(filtry);
    okno.setDefaultSuffix(rozszerzenie);
    QList<QUrl> pasek;
    if (!przyklady_.isEmpty()) pasek << QUrl::fromLocalFile(przyklady_);
    pasek << QUrl::fromLocalFile(dom_) << QUrl::fromLocalFile(QStringLiteral("/"));
    okno.setSidebarUrls(pasek);
    // Not the program's current folder, which a desktop start leaves anywhere.
    okno.setDirectory(!ostatni_.isEmpty() && QFileInfo(ostatni_).isDir() ? ostatni_ : dom_);
    // The chooser reopens the last folder used, which need not be the one the
    // user thinks of: a save chooser says in full what it will write.
    if (zapis) PokazPelnaSciezke(okno, rozszerzenie);
    PolskieKolumnyWyboruPliku(okno);
    if (okno.exec() != QDialog::Accepted || okno.selectedFiles().isEmpty()) return {};
    const QString nazwa = okno.selectedFiles().constFirst();
    ostatni_ = QFileInfo(nazwa).absolutePath();
    // The dialog adds the extension itself; a platform dialog may not. An existing
    // file chosen for reading is taken as it is.
    if (!zapis && QFileInfo::exists(nazwa)) return nazwa;
    return DodajRozszerzenie(nazwa, rozszerzenie);
}

QString PowiadomieniaQt::PlikDoZapisu(QWidget* rodzic, const QString& filtr, const QString& rozszerzenie,
                                      const QString& tytul, bool potwierdzNadpisanie) {
    return wybierzPlik(rodzic, filtr, rozszerzenie, true, tytul, potwierdzNadpisanie);
}

QString PowiadomieniaQt::PlikDoOdczytu(QWidget* rodzic, const QString& filtr, const QString& rozszerzenie) {
    return wybierzPlik(rodzic, filtr, rozszerzenie, false);
}

std::optional<QFont> PowiadomieniaQt::WybierzCzcionke(QWidget* rodzic, const QFont& poczatkowa) {
    QFontDialog okno(poczatkowa, rodzic);
    if (okno.exec() != QDialog::Accepted) return std::nullopt;
    return okno.selectedFont();
}

bool PowiadomieniaQt::WybierzDrukarke(QWidget* rodzic, QPrinter& drukarka) {
    QPrintDialog okno(&drukarka, rodzic);
    okno.setOption(QAbstractPrintDialog::PrintToFile, true);
    return okno.exec() == QDialog::Accepted;
}

void PowiadomieniaQt::Beep() {
    QApplication::beep();
}

} // namespace kantrix
