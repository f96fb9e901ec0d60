/*
 * Drives the secondary windows (Bezout coefficients, angle conversion, prime factors, about box)
 * directly, without the calculator windows that open them. Tests call a window's own filling
 * methods, or click its buttons, then read its widgets, its modal result or the clipboard. For a
 * modal run, the hook answers ReponseReelle and a click queued beforehand closes the window from
 * inside its event loop. The hook and the clipboard are shared by the whole process, so tests
 * reset the first and seed the second before checking it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QPixmap>
#include <QTimer>
#include <QtTest/QTest>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "Multiprecision.h"
#include "Platform.h"
#include "UnitBezout.h"
#include "UnitConversion.h"
#include "UnitDiviseurs.h"
#include "UnitaPropos.h"

namespace {

// Empty parts are kept, so an empty memo gives one line and a trailing newline would add one to
// the count.
QStringList Lignes(const QPlainTextEdit* memo) { return memo->toPlainText().split('\n'); }

// Renders a window; saves the picture when NUMERELLE_CAPTURES names a folder.
void Rendu(QWidget* w, const char* nom) {
  w->show();
  // Pending show and layout events must run before the grab, or the picture could miss the final
  // geometry.
  QApplication::processEvents();
  const QPixmap image = w->grab();
  w->hide();
  ASSERT_FALSE(image.isNull()) << nom;
  // Holds only at a device pixel ratio of 1, since a pixmap's size counts device pixels.
  EXPECT_EQ(image.size(), w->size()) << nom;
  if (const char* dossier = std::getenv("NUMERELLE_CAPTURES"))
    image.save(QDir(dossier).filePath(QString(nom) + ".png"));
}

}  // namespace

TEST(FicheBezout, SixLignes) {
  TFicheBezout f;
  EXPECT_EQ(f.windowTitle(), "Coefficients de Bezout       ");
  EXPECT_EQ(f.Label2->text(),
            "Rem:  Vous pouvez choisir de  ne pas afficher cette fenêtre  lors du calcul d'un "
            "pgcd - voir Options");
  // 12 * (-1) + 18 * 1 = 6, so the sum of the two products must give back the gcd.
  const TMultiPrec a("12"), b("18");
  TMultiPrec g, p, q;
  g.Bezout(a, b, p, q);
  ASSERT_EQ(g.VersChaine(), "6");
  TMultiPrec s, t, somme;
  s.Multiplie(a, p);
  t.Multiplie(b, q);
  somme.Ajoute(s, t);
  EXPECT_EQ(somme.VersChaine(), "6");
  // Leftover text that the call must replace: if it appended instead, there would be more than six
  // lines.
  f.Memo1->setPlainText("ancien");
  f.AfficheCoefficients(a, b, p, q, "6");
  const QStringList l = Lignes(f.Memo1);
  ASSERT_EQ(l.size(), 6);
  EXPECT_EQ(l.mid(0, 4), (QStringList{"(a = 12 )", "(b = 18 )", "(Pgcd (a,b) = 6 )", " "}));
  EXPECT_EQ(l[4].toStdString(), "  p = " + p.VersChaineGroupee());
  EXPECT_EQ(l[5].toStdString(), "  q = " + q.VersChaineGroupee());
  EXPECT_EQ(l[4], "  p = -1");
  EXPECT_EQ(l[5], "  q = 1");
  // Long numbers are grouped by three.
  f.AfficheCoefficients(TMultiPrec("1234567"), b, p, q, "1");
  EXPECT_EQ(Lignes(f.Memo1).at(0), "(a = 1 234 567 )");
}

TEST(FicheConversion, Sens) {
  TFicheConversion f;
  EXPECT_EQ(f.windowTitle(), "Conversion Radian <--> Degré");
  EXPECT_EQ(f.Sens, 0);
  // Order matters: one window serves all rows, and each BtnAbandon row expects the Sens left by
  // the row before it.
  struct { QPushButton* bouton; int resultat; int sens; } cas[] = {
      {f.BtnDversR, mrOk, 1},
      {f.BtnAbandon, mrCancel, 1},  // keeps the last choice
      {f.BtnRversD, mrOk, 0},
      {f.BtnAbandon, mrCancel, 0},
      {f.BtnDversR, mrOk, 1},
  };
  DefinitCrochetModal([](const TDemandeModale&) { return ReponseReelle; });
  for (const auto& c : cas) {
    // Queued before MontreModal blocks; it fires once the modal loop runs. Without it nothing here
    // would close the window.
    QTimer::singleShot(0, c.bouton, [b = c.bouton] { QTest::mouseClick(b, Qt::LeftButton); });
    EXPECT_EQ(MontreModal(&f), c.resultat) << c.bouton->text().toStdString();
    EXPECT_EQ(f.Sens, c.sens) << c.bouton->text().toStdString();
    EXPECT_FALSE(f.isVisible());
  }
  DefinitCrochetModal(nullptr);
}

TEST(FicheDiviseurs, LargeurDesColonnes) {
  TFicheDiviseurs f;
  EXPECT_EQ(f.windowTitle(), "Décomposition en facteurs premiers");
  EXPECT_EQ(f.RowCount(), 1);
  EXPECT_EQ(f.Cells(0, 0), "Facteur premier");
  EXPECT_EQ(f.Cells(1, 0), "Exposant");
  f.show();
  f.resize(400, f.height());
  QApplication::processEvents();
  EXPECT_EQ(f.StringGrid1->width(), 400);
  // The columns take 290 + 90 = 380 of the grid's 400 pixels.
  EXPECT_EQ(f.StringGrid1->columnWidth(0), 290);
  EXPECT_EQ(f.StringGrid1->columnWidth(1), 90);
  EXPECT_EQ(f.LMDEdit1->width(), f.LMDGroupBox1->width() - 15);
  f.hide();
}

// Enlarged, the window widens the grid, the totient group and its field;
// the grid keeps its height, the group stays at the top of the lower band,
// and the buttons keep their places and sizes.
TEST(FicheDiviseurs, Agrandie) {
  TFicheDiviseurs f;
  f.Remplit(TMultiPrec("360"));
  f.show();
  QApplication::processEvents();
  // Positions are relative to Panel2, so the panel's own move does not count as a move of the
  // buttons.
  auto place = [&f](QWidget* w) { return QRect(w->mapTo(f.Panel2, QPoint(0, 0)), w->size()); };
  QWidget* boutons[] = {f.Button1, f.Button2, f.Button3};
  std::vector<QRect> avant;
  // Taken after the first layout and before the resize; this is the reference for the final
  // comparison.
  for (QWidget* b : boutons) avant.push_back(place(b));
  f.resize(400, 600);
  QApplication::processEvents();
  EXPECT_EQ(f.Panel1->geometry(), QRect(0, 0, 400, 289));
  EXPECT_EQ(f.StringGrid1->geometry(), QRect(0, 0, 400, 289));
  EXPECT_EQ(f.Panel2->geometry(), QRect(0, 289, 400, 600 - 289));
  const QRect interieur = f.Panel2->contentsRect();
  EXPECT_EQ(f.Panel3->geometry(), QRect(interieur.left(), interieur.top(), interieur.width(), 48));
  EXPECT_EQ(f.LMDGroupBox1->geometry(), QRect(0, 0, interieur.width(), 48));
  EXPECT_EQ(f.LMDEdit1->width(), f.LMDGroupBox1->width() - 15);
  for (size_t i = 0; i < std::size(boutons); ++i)
    EXPECT_EQ(place(boutons[i]), avant[i]) << boutons[i]->objectName().toStdString();
  // Just below the group, not in the space the window gained.
  EXPECT_LT(place(f.Button2).bottom(), 48 + 80);
  f.hide();
}

TEST(FicheDiviseurs, FacteursEtPressePapier) {
  struct Cas {
    const char* x;
    std::vector<std::pair<std::string, std::string>> lignes;
    const char* indicatrice;
    const char* copie;
  };
  // 360 = 2^3 * 3^2 * 5, so its totient is 4 * 6 * 4 = 96. 1000003 is prime, hence 1000002. 1 has
  // no prime factor: the grid keeps only its heading, yet the totient is 1.
  const Cas cas[] = {
      {"360", {{"2", "3"}, {"3", "2"}, {"5", "1"}}, "96", "2\t3\n3\t2\n5\t1\n"},
      {"1000003", {{"1 000 003", "1"}}, "1 000 002", "1 000 003\t1\n"},
      {"1", {}, "1", ""},
  };
  // Reused for every number, so the row count also shows that rows of the previous number are
  // gone.
  TFicheDiviseurs f;
  for (const Cas& c : cas) {
    f.Remplit(TMultiPrec(c.x));
    ASSERT_EQ(f.RowCount(), int(c.lignes.size()) + 1) << c.x;
    EXPECT_EQ(f.Cells(0, 0), "Facteur premier");
    for (size_t i = 0; i < c.lignes.size(); ++i) {
      EXPECT_EQ(f.Cells(0, int(i) + 1), c.lignes[i].first) << c.x;
      EXPECT_EQ(f.Cells(1, int(i) + 1), c.lignes[i].second) << c.x;
    }
    EXPECT_EQ(f.LMDEdit1->text().toStdString(), c.indicatrice) << c.x;
    // For 1 the expected copy is empty, so the click must overwrite this text, not leave it.
    EcritPressePapier("avant");
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    EXPECT_EQ(LitPressePapier(), c.copie) << c.x;
    // Emptied so that the totient check cannot pass on text left by the grid's copy.
    VidePressePapier();
    QTest::mouseClick(f.Button3, Qt::LeftButton);
    EXPECT_EQ(LitPressePapier(), c.indicatrice) << c.x;
  }
  // Three lines of digit, tab, digit and a single newline character: 3 * 4 = 12 bytes.
  EXPECT_EQ(std::string(cas[0].copie).size(), 12u);
  // An empty totient field copies nothing.
  f.LMDEdit1->clear();
  EcritPressePapier("avant");
  QTest::mouseClick(f.Button3, Qt::LeftButton);
  EXPECT_EQ(LitPressePapier(), "avant");
}

TEST(FicheDiviseurs, QuitterEtFermeture) {
  TFicheDiviseurs f;
  f.LMDEdit1->setText("96");
  // Leaves a selection with the cursor at 2, the state that must be gone once the window has
  // closed.
  f.LMDEdit1->selectAll();
  DefinitCrochetModal([](const TDemandeModale&) { return ReponseReelle; });
  QTimer::singleShot(0, f.Button2, [&f] { QTest::mouseClick(f.Button2, Qt::LeftButton); });
  EXPECT_EQ(MontreModal(&f), mrCancel);
  DefinitCrochetModal(nullptr);
  EXPECT_FALSE(f.LMDEdit1->hasSelectedText());
  EXPECT_EQ(f.LMDEdit1->cursorPosition(), 0);
}

TEST(FicheApropos, CentreeEtAccord) {
  TFicheApropos f;
  EXPECT_EQ(f.windowTitle(), "A propos de la calculatrice multiprécision");
  EXPECT_EQ(f.size(), QSize(685, 246));
  EXPECT_EQ(f.Image1->pixmap().size(), QSize(281, 153));
  DefinitCrochetModal([](const TDemandeModale&) { return ReponseReelle; });
  QRect cadre;
  QTimer::singleShot(0, f.Button1, [&f, &cadre] {
    // cadre is captured by reference and stays valid, as MontreModal returns before it goes out of
    // scope.
    cadre = f.frameGeometry();  // the outer size, known once shown
    QTest::mouseClick(f.Button1, Qt::LeftButton);
  });
  EXPECT_EQ(MontreModal(&f), mrOk);
  DefinitCrochetModal(nullptr);
  // Needs a platform that puts a frame around windows; otherwise centring by inner or outer size
  // could not be told apart.
  EXPECT_NE(cadre.size(), f.size());
  EXPECT_EQ(cadre.topLeft(), QPoint((LargeurEcran() - cadre.width()) / 2,
                                    (HauteurEcran() - cadre.height()) / 2));
}

TEST(FenetresSecondaires, Rendu) {
  TFicheBezout bezout;
  bezout.AfficheCoefficients(TMultiPrec("12"), TMultiPrec("18"), TMultiPrec("-1"),
                             TMultiPrec("1"), "6");
  Rendu(&bezout, "Bezout");
  TFicheConversion conversion;
  Rendu(&conversion, "Conversion");
  TFicheApropos apropos;
  Rendu(&apropos, "aPropos");
  TFicheDiviseurs diviseurs;
  // Filled before rendering, so the picture shows factor rows as well as the headings.
  diviseurs.Remplit(TMultiPrec("360"));
  Rendu(&diviseurs, "Diviseurs");
}
