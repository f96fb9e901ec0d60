/*
 * Tests the platform layer: message and confirmation boxes, modal windows, clipboard, cursors,
 * abandoning a long calculation and the help window. Modal requests go through one global hook,
 * which TEnregistreur installs for its own lifetime, so a test can read what was asked and choose
 * the answer without blocking. The abandon tests register a button, open a calculation with
 * DebutCalcul, queue Qt events, poll AbandonEnAttente and end with FinCalcul. The hook and the
 * abandon button would outlive a test, so the helper structs clear them in their destructors.
 */
#include <gtest/gtest.h>

#include <new>

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <cstdlib>
#include <vector>

#include "Platform.h"
#include "SysUtils.h"

namespace {

// Records what the hook was asked and answers `Reponse`.
// The help window may be let through (it does not block).
struct TEnregistreur {
  std::vector<TDemandeModale> Demandes;
  int Reponse = mrOk;
  bool AideReelle = false;
  TEnregistreur() {
    // The lambda keeps this, so the recorder must stay where it was built for as long as the hook
    // is set; the destructor body removes the hook before Demandes is destroyed.
    DefinitCrochetModal([this](const TDemandeModale& d) {
      Demandes.push_back(d);
      return AideReelle && d.Genre == TGenreModal::Aide ? ReponseReelle : Reponse;
    });
  }
  ~TEnregistreur() { DefinitCrochetModal(nullptr); }
};

}  // namespace

TEST(Plateforme, PointFinal) {
  // A full stop is added after a letter or a digit, also after an é, which takes two bytes in
  // UTF-8. Text ending in !, ), a full stop or a hyphen stays as it is, and so does the empty
  // string.
  struct { const char* message; const char* attendu; } cas[] = {
      {"Abandon du calcul", "Abandon du calcul."},
      {"Erreur: Chargement non effectué", "Erreur: Chargement non effectué."},
      {"Nb. de décimales négatif !", "Nb. de décimales négatif !"},
      {"pgcd (a,b)", "pgcd (a,b)"},
      {"fin.", "fin."},
      {"fin-", "fin-"},
      {"x = 0", "x = 0."},
      {"", ""},
  };
  for (const auto& c : cas) EXPECT_EQ(AvecPointFinal(c.message), c.attendu) << c.message;
}

TEST(Plateforme, BoitesPassentParLeCrochet) {
  TEnregistreur e;
  AfficheErreur("Division par zéro");
  e.Reponse = mrNo;
  EXPECT_FALSE(DemandeConfirmation("Effacer ?"));
  e.Reponse = mrYes;
  EXPECT_TRUE(DemandeConfirmation("Effacer ?"));
  ASSERT_EQ(e.Demandes.size(), 3u);
  EXPECT_EQ(e.Demandes[0].Genre, TGenreModal::Erreur);
  EXPECT_EQ(e.Demandes[0].Titre, TitreApplication());
  EXPECT_EQ(e.Demandes[0].Texte, "Division par zéro.");
  EXPECT_EQ(e.Demandes[1].Genre, TGenreModal::Confirmation);
  EXPECT_EQ(e.Demandes[1].Texte, "Effacer ?");
}

TEST(Plateforme, ExceptionDunGestionnaireVaALaBoiteDErreur) {
  TEnregistreur e;
  QPushButton bouton;
  // An exception must not leave a slot called by Qt, so Protege stops it inside the lambda and
  // turns it into an error box.
  QObject::connect(&bouton, &QPushButton::clicked, [] { Protege([] { throw Exception("Oups"); }); });
  bouton.click();
  ASSERT_EQ(e.Demandes.size(), 1u);
  EXPECT_EQ(e.Demandes[0].Texte, "Oups.");
}

TEST(Plateforme, MemoireEpuiseeDonneLeMessageFrancais) {
  TEnregistreur e;
  Protege([] { throw std::bad_alloc(); });
  ASSERT_EQ(e.Demandes.size(), 1u);
  EXPECT_EQ(e.Demandes[0].Texte, "Mémoire insuffisante.");
}

TEST(Plateforme, FenetreModale) {
  QDialog d;
  d.setObjectName("Dlg");
  d.setWindowTitle("Titre");
  {
    // The inner block limits the hook to the first half of the test; past its end MontreModal runs
    // for real.
    TEnregistreur e;
    e.Reponse = mrCancel;
    EXPECT_EQ(MontreModal(&d), mrCancel);
    ASSERT_EQ(e.Demandes.size(), 1u);
    EXPECT_EQ(e.Demandes[0].Genre, TGenreModal::Fenetre);
    EXPECT_EQ(e.Demandes[0].Fenetre, &d);
    EXPECT_EQ(e.Demandes[0].Texte, "Dlg");
    EXPECT_EQ(e.Demandes[0].Titre, "Titre");
  }
  // A real modal loop, ended from a timer.
  QTimer::singleShot(0, [&d] { FermeModal(&d, mrOk); });
  // The zero timer fires only when events are processed, here inside the loop of MontreModal, so
  // it has to be armed before the call.
  EXPECT_EQ(MontreModal(&d), mrOk);
  QWidget w;
  QTimer::singleShot(0, [&w] { FermeModal(&w, mrYes); });
  EXPECT_EQ(MontreModal(&w), mrYes);
  EXPECT_FALSE(w.isVisible());
}

TEST(Plateforme, PressePapier) {
  EcritPressePapier("1 234,5\tà");
  EXPECT_EQ(LitPressePapier(), "1 234,5\tà");
  VidePressePapier();
  EXPECT_EQ(LitPressePapier(), "");
}

TEST(Plateforme, Curseurs) {
  QWidget f;
  auto* l = new QVBoxLayout(&f);
  auto* a = new QPushButton("a");
  auto* b = new QPushButton("abandon");
  l->addWidget(a);
  l->addWidget(b);
  // a has a cursor of its own and b has none: the return to Defaut must restore the first and
  // leave the second inheriting from the window.
  a->setCursor(Qt::PointingHandCursor);
  CurseursFenetre(&f, TCurseur::Sablier, b);
  EXPECT_EQ(a->cursor().shape(), Qt::WaitCursor);
  EXPECT_EQ(b->cursor().shape(), Qt::ArrowCursor);
  CurseursFenetre(&f, TCurseur::Defaut);
  EXPECT_EQ(a->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(b->cursor().shape(), Qt::ArrowCursor);
  // The shape alone would not tell an inherited arrow from one set on b, hence the check on the
  // attribute.
  EXPECT_FALSE(b->testAttribute(Qt::WA_SetCursor));
}

namespace {

struct TFenetreCalcul {
  QWidget Fenetre;
  QPushButton* Abandon;
  QPushButton* Autre;
  int ClicsAutre = 0;
  TFenetreCalcul() {
    auto* l = new QVBoxLayout(&Fenetre);
    Abandon = new QPushButton("Abandon");
    Autre = new QPushButton("Autre");
    l->addWidget(Abandon);
    l->addWidget(Autre);
    QObject::connect(Autre, &QPushButton::clicked, [this] { ++ClicsAutre; });
    Fenetre.show();
    DefinitBoutonAbandon(Abandon);
  }
  // The body runs before the members are destroyed, so the registered button still exists when it
  // is unregistered.
  ~TFenetreCalcul() { DefinitBoutonAbandon(nullptr); }
};

void PostePression(QWidget* w, Qt::MouseButton b, QEvent::Type t = QEvent::MouseButtonPress) {
  const QPointF p(w->width() / 2.0, w->height() / 2.0);
  // The event is queued, not handled here: it reaches w when a later poll or processEvents lets
  // events through. Qt deletes it after delivery.
  QCoreApplication::postEvent(
      w, new QMouseEvent(t, p, w->mapToGlobal(p), b, t == QEvent::MouseButtonRelease ? Qt::NoButton : b,
                         Qt::NoModifier));
}

// Polls the peek as a long library loop would; true when it reported an abandon.
bool BoucleJusquAbandon(void* handle, int millisecondes) {
  QElapsedTimer t;
  t.start();
  // Nothing else in this loop processes events, so a queued press can only be seen through
  // AbandonEnAttente itself. A false answer takes the full time.
  while (t.elapsed() < millisecondes)
    if (AbandonEnAttente(handle)) return true;
  return false;
}

}  // namespace

TEST(Plateforme, AbandonParPressionSurLeBouton) {
  struct { Qt::MouseButton bouton; QEvent::Type type; bool abandonne; } cas[] = {
      {Qt::LeftButton, QEvent::MouseButtonPress, true},
      {Qt::LeftButton, QEvent::MouseButtonRelease, true},
      {Qt::LeftButton, QEvent::MouseButtonDblClick, true},
      {Qt::RightButton, QEvent::MouseButtonPress, true},
      {Qt::MiddleButton, QEvent::MouseButtonPress, false},
  };
  TFenetreCalcul f;
  for (const auto& c : cas) {
    // Each case has its own calculation, so an abandon noted in one cannot count in the next; the
    // last case expects false right after four true ones.
    DebutCalcul(&f.Fenetre);
    PostePression(f.Abandon, c.bouton, c.type);
    EXPECT_EQ(BoucleJusquAbandon(f.Abandon, 200), c.abandonne) << c.bouton << " " << c.type;
    FinCalcul();
  }
}

TEST(Plateforme, AbandonIgnoreLesAutresControlesEtLePasse) {
  TFenetreCalcul f;
  // A press handled before the calculation abandons nothing.
  QTest::mouseClick(f.Abandon, Qt::LeftButton);
  DebutCalcul(&f.Fenetre);
  EXPECT_FALSE(AbandonEnAttente(f.Abandon));
  PostePression(f.Autre, Qt::LeftButton);
  PostePression(f.Autre, Qt::LeftButton, QEvent::MouseButtonRelease);
  EXPECT_FALSE(BoucleJusquAbandon(f.Abandon, 100));
  FinCalcul();
  // Without a calculation nothing is recorded.
  PostePression(f.Abandon, Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_FALSE(AbandonEnAttente(f.Abandon));
}

TEST(Plateforme, FermerLaFenetreDuCalculLAbandonne) {
  TFenetreCalcul f;
  DebutCalcul(&f.Fenetre);
  QTimer::singleShot(0, &f.Fenetre, [&f] { f.Fenetre.close(); });
  EXPECT_TRUE(BoucleJusquAbandon(f.Abandon, 1000));
  FinCalcul();
}

TEST(Plateforme, Aide) {
  QTemporaryDir dir;
  const QString chemin = dir.filePath("ZentabAide.hlp");
  {
    TEnregistreur e;
    DefinitFichierAide(chemin.toStdString());
    OuvreAide("Sommaire de l'aide");  // the file does not exist yet
    ASSERT_EQ(e.Demandes.size(), 1u);  // the hook answered the help request itself
    EXPECT_EQ(e.Demandes[0].Genre, TGenreModal::Aide);
    EXPECT_EQ(e.Demandes[0].Texte, "Sommaire de l'aide");
  }
  // This time the help request is let through, so the missing file gives a second request, the
  // error.
  TEnregistreur e;
  e.AideReelle = true;
  OuvreAide("Sommaire de l'aide");
  ASSERT_EQ(e.Demandes.size(), 2u);
  EXPECT_EQ(e.Demandes[1].Genre, TGenreModal::Erreur);  // missing file
  QFile f(chemin);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("<html><body><p>x</p><h1><a name=\"Sommaire de l'aide\">Sommaire</a></h1></body></html>");
  f.close();
  e.Demandes.clear();
  OuvreAide("Sommaire de l'aide");
  ASSERT_EQ(e.Demandes.size(), 1u);
  ASSERT_NE(FenetreAide(), nullptr);
  EXPECT_TRUE(FenetreAide()->isVisible());
  OuvreAide("Inconnu");
  // Counted since the clear: the first help request, the one for Inconnu, then the error for a
  // topic that has no anchor in the file.
  ASSERT_EQ(e.Demandes.size(), 3u);
  EXPECT_EQ(e.Demandes[2].Genre, TGenreModal::Erreur);
  FenetreAide()->close();
}

TEST(Plateforme, FichierDAideDuProgramme) {
  TEnregistreur e;
  e.AideReelle = true;
  DefinitFichierAide(NUMERELLE_SOURCE_DIR "/resources/ZentabAide.hlp");
  OuvreAide("Sommaire de l'aide");
  ASSERT_EQ(e.Demandes.size(), 1u);  // the help request only, no error
  ASSERT_NE(FenetreAide(), nullptr);
  EXPECT_TRUE(FenetreAide()->isVisible());
  EXPECT_EQ(FenetreAide()->windowTitle(), "Aide de la calculatrice multiprécision");
  // A picture of the help window is saved only when this variable names a folder.
  if (const char* dossier = std::getenv("NUMERELLE_CAPTURES"))
    FenetreAide()->grab().save(QDir(dossier).filePath("Aide.png"));
  FenetreAide()->close();
}
