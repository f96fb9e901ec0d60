// The calculator windows' frame (creation, activation, options, menus, copy
// and paste, mode switch, closing) and the settings and memory files.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest/QTest>

#include <csignal>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "Editeur.h"
#include "FicheCalcul.h"
#include "FenetresCalcul.h"
#include "Multiprecision.h"
#include "Parametres.h"
#include "Platform.h"
#include "UnitBezout.h"
#include "UnitConversion.h"
#include "UnitDiviseurs.h"
#include "UnitInit.h"
#include "UnitMem.h"
#include "UnitaPropos.h"
#include "UnitNaive.h"
#include "UnitPolonaise.h"

namespace {

using TOctets = std::vector<unsigned char>;

TOctets Mots(std::initializer_list<int32_t> mots) {
  TOctets b;
  for (int32_t m : mots)
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(uint32_t(m) >> (8 * i)));
  return b;
}

TOctets operator+(TOctets a, const TOctets& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Twenty zero blocks: the stack and the registers.
TOctets VingtZeros() {
  TOctets b;
  for (int k = 0; k < 20; ++k) b = b + Mots({0, 1000000000});
  return b;
}

// The windows of the program made in an empty working folder, started by the
// test itself; every box is answered OK and recorded.
class Cadre : public FenetresDansUnDossier {
protected:
  std::string Chemin(const char* nom) const { return CheminTravail(nom); }
  void EcritFichier(const char* nom, const TOctets& b) const {
    std::ofstream f(Chemin(nom), std::ios::binary);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  }
  TOctets LitFichier(const char* nom) const {
    std::ifstream f(Chemin(nom), std::ios::binary);
    return TOctets(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }
};

const TOctets ParametresParDefaut = Mots({1, 50, 0, 0, 1, 1});

}  // namespace

TEST_F(Cadre, DemarrageDansUnDossierVide) {
  Demarre();
  ASSERT_TRUE(FicheNaive->isVisible());
  EXPECT_FALSE(FichePolonaise->isVisible());
  EXPECT_EQ(FicheNaive->CBDecimales->currentText(), "50");
  EXPECT_TRUE(FicheNaive->ChBNonArrondi->isChecked());
  EXPECT_TRUE(FicheNaive->RBradian->isChecked());
  EXPECT_FALSE(FicheNaive->RBdegre->isChecked());
  EXPECT_FALSE(FicheNaive->CBHyperbolique->isChecked());
  EXPECT_TRUE(FicheNaive->PgcdAfficherlescoefficientsdeBezout1->isChecked());
  EXPECT_TRUE(FicheNaive->Classique1->isChecked());
  EXPECT_FALSE(FicheNaive->Notationpolonaiseinverse1->isChecked());
  EXPECT_EQ(FicheNaive->PrecisionCalcul, 59);
  EXPECT_EQ(FicheNaive->Etat, 10);
  EXPECT_EQ(FicheNaive->focusWidget(), FicheNaive->BEgal);
  EXPECT_EQ(HandleAbandon, static_cast<void*>(FicheNaive->BitBtnAbandonCalcul));
  EXPECT_EQ(FicheNaive->Memo1->Text(), "");
  EXPECT_EQ(FichePolonaise->Memo1->Text(), "");
  // Centred on the screen by its outer size, known once the window shows.
  const QRect cadre = FicheNaive->frameGeometry();
  EXPECT_NE(cadre.size(), FicheNaive->size());
  EXPECT_EQ(cadre.topLeft(), QPoint((LargeurEcran() - cadre.width()) / 2,
                                    (HauteurEcran() - cadre.height()) / 2));
  EXPECT_TRUE(Messages().empty());
}

// Closing after no change writes the 24 bytes of the defaults, then the memory
// file: twenty zero blocks, the empty editor ending it there.
TEST_F(Cadre, FichiersEcritsALaFin) {
  Demarre();
  FicheNaive->close();
  EXPECT_EQ(LitFichier("MPParam.par"), ParametresParDefaut);
  const TOctets memoires = LitFichier("MPMemoires.mem");
  EXPECT_EQ(memoires.size(), 160u);
  EXPECT_EQ(memoires, VingtZeros());
  EXPECT_TRUE(ApplicationTerminee());
}

// Writes that fail (the size limit of the process reached, as on a full
// disk), at once or midway, leave the previous files byte for byte and no
// other file in the folder; the limit does not end the process.
TEST_F(Cadre, EcritureInterrompue) {
  const TOctets parametres = Mots({0, 7, 1, 1, 0, 0});
  const TOctets memoires = VingtZeros() + Mots({0, 5, 1000000000, 0});
  Demarre();
  Pile[0]->AffecteChaine("1E200000");  // 22223 groups: 88 900 bytes
  Parametres.NbDecimales = 40;
  rlimit limite{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limite), 0);
  for (const rlim_t octets : {rlim_t(0), rlim_t(10), rlim_t(40000)}) {
    EcritFichier("MPParam.par", parametres);
    EcritFichier("MPMemoires.mem", memoires);
    const rlimit reduite{octets, limite.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &reduite), 0);
    EcritParametres();
    EcritMemoires();
    setrlimit(RLIMIT_FSIZE, &limite);
    if (octets < 24) {  // the 24 bytes of the settings fit the larger limit
      EXPECT_EQ(LitFichier("MPParam.par"), parametres);
    }
    EXPECT_EQ(LitFichier("MPMemoires.mem"), memoires) << octets;
    EXPECT_EQ(QDir(Dossier.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"MPMemoires.mem", "MPParam.par"}))
        << octets;
  }
  struct sigaction signalTaille {};
  ASSERT_EQ(sigaction(SIGXFSZ, nullptr, &signalTaille), 0);
  EXPECT_EQ(signalTaille.sa_handler, SIG_DFL);  // as the writers found it
  // Without the limit, the same writes replace them.
  EcritParametres();
  EcritMemoires();
  EXPECT_EQ(LitFichier("MPParam.par"), Mots({1, 40, 0, 0, 1, 1}));
  EXPECT_EQ(LitFichier("MPMemoires.mem").size(), 160u + 22223 * 4);  // the empty editor ends it
}

TEST_F(Cadre, RegistreUnEtDemi) {
  Memoires[3]->AffecteChaine("1,5");
  Pile[0]->AffecteChaine("-1,5");
  EcritMemoires();
  const TOctets b = LitFichier("MPMemoires.mem");
  const TOctets unEtDemi = Mots({1, 500000000, 1, 1000000000});
  ASSERT_EQ(b.size(), 16u + 8 * 18 + 16);  // the empty editor ends the file
  EXPECT_EQ(TOctets(b.begin(), b.begin() + 16), Mots({1, -500000000, -1, 1000000000}));
  // Blocks 0 (16 bytes) and 1 to 11 (8 bytes each), then register 3.
  EXPECT_EQ(TOctets(b.begin() + 16 + 8 * 11, b.begin() + 16 + 8 * 11 + 16), unEtDemi);
  Memoires[3]->Create();
  Pile[0]->Create();
  Parametres.NbDecimales = 0;  // the value comes back whole, whatever is shown
  LitMemoires();
  EXPECT_EQ(Memoires[3]->VersChaine(), "1,5");
  EXPECT_EQ(Pile[0]->VersChaine(), "-1,5");
}

TEST_F(Cadre, EditeurVideEtParenthese) {
  for (const char* texte : {"", "("}) {
    FicheNaive->Memo1->SetText(texte);
    EcritMemoires();
    EXPECT_EQ(LitFichier("MPMemoires.mem"), VingtZeros()) << texte;
  }
  // The editor of the reverse Polish window when it is the mode in use.
  Parametres.ModeAlgebrique = 0;
  FichePolonaise->Memo1->SetText("2,5");
  EcritMemoires();
  EXPECT_EQ(LitFichier("MPMemoires.mem"), VingtZeros() + Mots({1, 500000000, 2, 1000000000, 0}));
}

// The flag word 1 pushes the restored editor value: p0 holds it with the
// decimals shown, the old p0 moves to p1.
TEST_F(Cadre, DrapeauEmpile) {
  TOctets b = Mots({0, 7, 1000000000}) + Mots({0, 1000000000});
  for (int k = 2; k < 20; ++k) b = b + Mots({0, 1000000000});
  EcritFichier("MPParam.par", Mots({1, 3, 0, 0, 0, 1}));
  EcritFichier("MPMemoires.mem", b + Mots({1, 123456789, 2, 1000000000, 1}));
  Demarre();
  EXPECT_EQ(Pile[0]->VersChaine(), "2,123");
  EXPECT_EQ(Pile[1]->VersChaine(), "7");
  EXPECT_EQ(FichePolonaise->Memo1->Text(), "2,123");
  EXPECT_EQ(FichePolonaise->Etat, 10);  // the window's first showing came after
  EXPECT_TRUE(FichePolonaise->isVisible());
  EXPECT_EQ(FicheNaive->Memo1->Text(), "2,123");
}

TEST_F(Cadre, SansDrapeauNiPoussee) {
  EcritFichier("MPMemoires.mem", VingtZeros() + Mots({0, 4, 1000000000}));
  Demarre();
  EXPECT_EQ(FicheNaive->Memo1->Text(), "4");
  EXPECT_EQ(FichePolonaise->Memo1->Text(), "4");
  EXPECT_EQ(Pile[0]->Count(), 0);
}

TEST_F(Cadre, FichierDeParametresTropCourt) {
  TOctets b = Mots({0, 10, 1, 1, 0, 0});
  b.resize(20);
  EcritFichier("MPParam.par", b);
  Parametres.NbDecimales = 7;
  LitParametres();
  EXPECT_EQ(Parametres.NbDecimales, 50);
  EXPECT_TRUE(Parametres.ArrondiMinimum);
  EXPECT_EQ(Parametres.UniteAngle, 0);
  EXPECT_FALSE(Parametres.TrigoHyperbolique);
  EXPECT_EQ(Parametres.ModeAlgebrique, 1);
  EXPECT_TRUE(Parametres.AfficheBezout);
  EXPECT_TRUE(FicheNaive->PgcdAfficherlescoefficientsdeBezout1->isChecked());
}

TEST_F(Cadre, FichierDeParametresLu) {
  // Alignment bytes kept; AfficheBezout 0 unchecks both items; bytes past 24 ignored.
  TOctets b = Mots({0x0302FF00, 12, 1, 0x00000001, 0, 0x7F000000, 99});
  EcritFichier("MPParam.par", b);
  LitParametres();
  EXPECT_FALSE(Parametres.ArrondiMinimum);
  EXPECT_EQ(Parametres.NbDecimales, 12);
  EXPECT_EQ(Parametres.UniteAngle, 1);
  EXPECT_TRUE(Parametres.TrigoHyperbolique);
  EXPECT_EQ(Parametres.ModeAlgebrique, 0);
  EXPECT_FALSE(Parametres.AfficheBezout);
  EXPECT_FALSE(FicheNaive->PgcdAfficherlescoefficientsdeBezout1->isChecked());
  EXPECT_FALSE(FichePolonaise->PgcdAffichecoefdeBezout1->isChecked());
  EcritParametres();
  b.resize(24);
  EXPECT_EQ(LitFichier("MPParam.par"), b);
}

// Values that the program cannot use are brought back to sound ones.
TEST_F(Cadre, FichierDeParametresHorsLimites) {
  struct {
    TOctets Fichier;
    int32_t Decimales, Unite, Mode;
    bool Arrondi;
  } cas[] = {
      {Mots({1, -5, 0, 0, 1, 1}), 0, 0, 1, true},
      {Mots({1, 5001, 0, 0, 1, 1}), 5000, 0, 1, true},
      {Mots({1, 2147483647, 0, 0, 1, 1}), 5000, 0, 1, true},
      {Mots({2, 40, 7, 0, 3, 1}), 40, 0, 1, true},
      {Mots({0, 40, -1, 0, -1, 1}), 40, 0, 1, false},
  };
  for (const auto& c : cas) {
    EcritFichier("MPParam.par", c.Fichier);
    LitParametres();
    EXPECT_EQ(Parametres.NbDecimales, c.Decimales);
    EXPECT_EQ(Parametres.UniteAngle, c.Unite);
    EXPECT_EQ(Parametres.ModeAlgebrique, c.Mode);
    EXPECT_EQ(Parametres.ArrondiMinimum, c.Arrondi);
    EcritParametres();
    const TOctets ecrit = LitFichier("MPParam.par");
    EXPECT_EQ(ecrit[0], c.Arrondi ? 1 : 0);
  }
}

// A damaged memory file: what is read before the damage stays; a number that
// cannot be sound becomes zero; nothing crashes.
TEST_F(Cadre, FichierDeMemoiresEndommage) {
  struct {
    const char* Nom;
    TOctets Fichier;
    const char* P0;
    const char* P1;
  } cas[] = {
      {"vide", {}, "0", "0"},
      {"coupé dans l'en-tête", TOctets{1, 0}, "0", "0"},
      {"coupé dans un nombre", Mots({1, 500000000, 1}), "1,5", "0"},
      {"coupé après p0", Mots({0, 5, 1000000000, 0}), "5", "0"},
      {"groupe trop grand", Mots({0, 1000000001, 1000000000, 0, 3, 1000000000}), "0", "3"},
      {"groupe de -10^9", Mots({0, -1000000000, 1000000000, 0, 3, 1000000000}), "0", "3"},
      {"signes mêlés", Mots({1, 5, -1, 1000000000, 0, 3, 1000000000}), "0", "3"},
      {"en-tête négatif", Mots({-1, 5, 1000000000, 0, 3, 1000000000}), "0", "3"},
      {"en-tête énorme", Mots({2000000000, 5, 1000000000, 0, 3, 1000000000}), "0", "3"},
      {"zéros aux deux bouts", Mots({2, 0, 5, 0, 0, 1000000000}), "0,000000005", "0"},
      {"zéro avec en-tête", Mots({3, 1000000000, 0, 3, 1000000000}), "0", "3"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    for (TMultiPrec* p : Pile) p->Create();
    EcritFichier("MPMemoires.mem", c.Fichier);
    LitMemoires();
    EXPECT_EQ(Pile[0]->VersChaine(), c.P0);
    EXPECT_EQ(Pile[1]->VersChaine(), c.P1);
    EXPECT_EQ(FicheNaive->Memo1->Text(), "");
    // The numbers read are sound: they print and compute.
    TMultiPrec somme;
    somme.Ajoute(*Pile[0], *Pile[1]);
    EXPECT_FALSE(somme.VersChaineArrondie(50).empty());
  }
}

// A value far below the shown decimals, as a paste can give, comes back whole.
TEST_F(Cadre, FichierDeMemoiresPetitNombre) {
  for (TMultiPrec* p : Pile) p->Create();
  EcritFichier("MPMemoires.mem", Mots({2223, 10000000, 1000000000, 0, 3, 1000000000}));
  LitMemoires();
  EXPECT_EQ(Pile[0]->VersChaine(), "0," + std::string(19999, '0') + "1");
  EXPECT_EQ(Pile[1]->VersChaine(), "3");
}

TEST_F(Cadre, DeuxChangementsDeModePuisFermeture) {
  Demarre();
  FicheNaive->Memo1->SetText("12");
  FicheNaive->Notationpolonaiseinverse1->trigger();
  EXPECT_EQ(Parametres.ModeAlgebrique, 0);
  EXPECT_TRUE(FichePolonaise->isVisible());
  EXPECT_FALSE(FicheNaive->isVisible());
  EXPECT_EQ(FichePolonaise->pos(), FicheNaive->pos());
  EXPECT_TRUE(FichePolonaise->Notationpolonaiseinverse1->isChecked());
  EXPECT_EQ(HandleAbandon, static_cast<void*>(FichePolonaise->BitBtnAbandonCalcul));
  EXPECT_EQ(FichePolonaise->focusWidget(), FichePolonaise->BitBtnEnter);
  FichePolonaise->Memo1->SetText("7");
  FichePolonaise->Classique1->trigger();
  EXPECT_EQ(Parametres.ModeAlgebrique, 1);
  EXPECT_TRUE(FicheNaive->isVisible());
  EXPECT_FALSE(FichePolonaise->isVisible());
  EXPECT_EQ(FicheNaive->Memo1->Text(), "12");
  EXPECT_EQ(FichePolonaise->Memo1->Text(), "7");
  // The mode already checked does nothing.
  FicheNaive->Classique1->trigger();
  EXPECT_TRUE(FicheNaive->isVisible());
  EXPECT_TRUE(FicheNaive->Classique1->isChecked());
  FicheNaive->close();
  EXPECT_EQ(LitFichier("MPParam.par"), ParametresParDefaut);
  EXPECT_EQ(LitFichier("MPMemoires.mem"), VingtZeros() + Mots({0, 12, 1000000000, 0}));
  EXPECT_TRUE(ApplicationTerminee());
}

// Options written by one window reach the other at its next showing.
TEST_F(Cadre, OptionsPartagees) {
  Demarre();
  FicheNaive->ChBNonArrondi->click();
  FicheNaive->RBdegre->click();
  FicheNaive->CBDecimales->setEditText("12");
  EXPECT_FALSE(Parametres.ArrondiMinimum);
  EXPECT_EQ(Parametres.UniteAngle, 1);
  EXPECT_EQ(Parametres.NbDecimales, 12);
  EXPECT_EQ(FicheNaive->PrecisionCalcul, 21);
  FicheNaive->PgcdAfficherlescoefficientsdeBezout1->trigger();
  EXPECT_FALSE(Parametres.AfficheBezout);
  EXPECT_FALSE(FicheNaive->PgcdAfficherlescoefficientsdeBezout1->isChecked());
  EXPECT_FALSE(FichePolonaise->PgcdAffichecoefdeBezout1->isChecked());
  FicheNaive->Notationpolonaiseinverse1->trigger();
  EXPECT_FALSE(FichePolonaise->ChBNonArrondi->isChecked());
  EXPECT_TRUE(FichePolonaise->RBDegre->isChecked());
  EXPECT_FALSE(FichePolonaise->RBRadian->isChecked());
  EXPECT_EQ(FichePolonaise->CBDecimales->currentText(), "12");
  EXPECT_EQ(PrecisionTravail, 21);
  FichePolonaise->PgcdAffichecoefdeBezout1->trigger();
  EXPECT_TRUE(Parametres.AfficheBezout);
  EXPECT_TRUE(FicheNaive->PgcdAfficherlescoefficientsdeBezout1->isChecked());
}

TEST_F(Cadre, HyperboliqueDesactiveLesAngles) {
  Demarre();
  FicheNaive->RBdegre->click();
  FicheNaive->CBHyperbolique->click();
  EXPECT_TRUE(Parametres.TrigoHyperbolique);
  EXPECT_FALSE(FicheNaive->LMDGroupBox2->isEnabled());
  EXPECT_FALSE(FicheNaive->RBradian->isEnabled());
  EXPECT_FALSE(FicheNaive->RBdegre->isEnabled());
  EXPECT_EQ(Parametres.UniteAngle, 1);
  FicheNaive->CBHyperbolique->click();
  EXPECT_FALSE(Parametres.TrigoHyperbolique);
  EXPECT_TRUE(FicheNaive->LMDGroupBox2->isEnabled());
  EXPECT_TRUE(FicheNaive->RBdegre->isEnabled());
}

// Decimals lowered after pi: the number keeps 49 decimals, the editor shows 40;
// going back to 50 changes nothing.
TEST_F(Cadre, DecimalesAbaissees) {
  const std::string pi60 =
      "3,141592653589793238462643383279502884197169399375105820974944";
  Demarre();
  FicheNaive->ValeurCourante.AffecteChaine(pi60);
  FicheNaive->ValeurCourante.Arrondit(59);
  FicheNaive->Memo1->SetText(FicheNaive->ValeurCourante.VersChaineArrondie(50));
  FicheNaive->CBDecimales->setEditText("40");
  EXPECT_EQ(FicheNaive->ValeurCourante.VersChaine(),
            "3,1415926535897932384626433832795028841971693993751");
  EXPECT_EQ(FicheNaive->Memo1->Text(), "3,141 592 653 589 793 238 462 643 383 279 502 884 197 2");
  FicheNaive->CBDecimales->setEditText("50");
  EXPECT_EQ(FicheNaive->ValeurCourante.VersChaine(),
            "3,1415926535897932384626433832795028841971693993751");
  EXPECT_EQ(FicheNaive->Memo1->Text(), "3,141 592 653 589 793 238 462 643 383 279 502 884 197 2");
  // The reverse Polish window rounds p0 only when its editor holds text.
  FicheNaive->Notationpolonaiseinverse1->trigger();
  Pile[0]->AffecteChaine(pi60);
  FichePolonaise->EditeurValide = false;
  FichePolonaise->CBDecimales->setEditText("3");
  EXPECT_EQ(FichePolonaise->Memo1->Text(), "");
  EXPECT_EQ(Pile[0]->VersChaine(), pi60);
  FichePolonaise->EditeurValide = true;
  FichePolonaise->CBDecimales->setEditText("2");
  EXPECT_EQ(FichePolonaise->Memo1->Text(), "3,14");
  EXPECT_EQ(Pile[0]->VersChaine(), "3,14159265359");
  EXPECT_EQ(PrecisionTravail, 11);
}

// The decimals list follows the number shown, in both windows: Down gives one
// more and keeps every digit, the wheel steps from it, Up gives one less, and
// the drop-down list opens on it.
TEST_F(Cadre, ListeDesDecimalesSuitLeNombre) {
  const std::string pi59 = "3,14159265358979323846264338327950288419716939937510582097494";
  Demarre();
  for (bool polonaise : {false, true}) {
    SCOPED_TRACE(polonaise ? "polonaise" : "algebrique");
    TFicheCalcul* fiche = FicheNaive;
    QComboBox* liste = FicheNaive->CBDecimales;
    TMultiPrec* nombre = &FicheNaive->ValeurCourante;
    TEditeur* memo = FicheNaive->Memo1;
    if (polonaise) {
      FicheNaive->Notationpolonaiseinverse1->trigger();
      fiche = FichePolonaise;
      liste = FichePolonaise->CBDecimales;
      nombre = Pile[0];
      memo = FichePolonaise->Memo1;
    }
    EXPECT_EQ(liste->currentIndex(), 50);
    nombre->AffecteChaine(pi59);
    memo->SetText(nombre->VersChaineArrondie(50));
    const std::string affiche = memo->Text();
    fiche->activateWindow();
    QCoreApplication::processEvents();
    liste->setFocus();
    ASSERT_TRUE(liste->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(liste->currentText(), "51");
    EXPECT_EQ(Parametres.NbDecimales, 51);
    EXPECT_EQ(nombre->VersChaine(), pi59);
    EXPECT_EQ(memo->Text(), affiche);
    QWheelEvent roue(QPointF(5, 5), liste->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(liste, &roue);
    EXPECT_EQ(liste->currentText(), "52");
    EXPECT_EQ(nombre->VersChaine(), pi59);
    for (const char* attendu : {"51", "50", "49"}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
      EXPECT_EQ(liste->currentText(), attendu);
    }
    EXPECT_EQ(Parametres.NbDecimales, 49);
    EXPECT_EQ(nombre->VersChaine(), pi59.substr(0, 60));  // 58 decimals, the 59th a 4
    EXPECT_EQ(memo->Text(), nombre->VersChaineArrondie(49));
    liste->showPopup();
    EXPECT_EQ(liste->view()->currentIndex().row(), 49);
    liste->hidePopup();
    Parametres.NbDecimales = 50;
    if (polonaise) FichePolonaise->Classique1->trigger();
  }
  EXPECT_TRUE(Messages().empty());
}

// Lowering the decimals step by step rounds from the number as it stood
// before the first step: 0,49999999945 (Abs at 2 decimals) reaches 0 decimals
// as 0,499999999, shown 0, not through 0,4999999995 to 1. Up and the wheel
// step one item; Down raises. A key that shows a result between two steps
// starts afresh from the number it leaves; a copy of the editor does not.
TEST_F(Cadre, DecimalesAbaisseesPasAPas) {
  struct {
    bool Polonaise;
    const char* Pas;
    const char* Editeur;  // after the steps and after "Arrondi"
    const char* Nombre;
    int32_t Decimales;
  } cas[] = {
      {false, "Haut Haut", "0", "0,499999999", 0},
      {false, "Roue Roue", "0", "0,499999999", 0},
      {false, "Haut Bas Haut Haut", "0", "0,499999999", 0},
      {false, "Haut Abs Haut", "1", "0,5", 0},
      {false, "Haut Copier Haut", "0", "0,499999999", 0},
      {true, "Haut Haut", "0", "0,499999999", 0},
      {true, "Roue Roue", "0", "0,499999999", 0},
      {true, "Haut Abs Haut", "1", "0,5", 0},
      {true, "Haut Copier Haut", "0", "0,499999999", 0},
  };
  Demarre();
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.Polonaise ? "polonaise " : "algebrique ") + c.Pas);
    if (c.Polonaise != (Parametres.ModeAlgebrique == 0)) {
      if (c.Polonaise) FicheNaive->Notationpolonaiseinverse1->trigger();
      else FichePolonaise->Classique1->trigger();
      QCoreApplication::processEvents();
    }
    TFicheCalcul* fiche = c.Polonaise ? static_cast<TFicheCalcul*>(FichePolonaise) : FicheNaive;
    QComboBox* liste = fiche->findChild<QComboBox*>("CBDecimales");
    TEditeur* memo = fiche->findChild<TEditeur*>("Memo1");
    const TMultiPrec& nombre = c.Polonaise ? *Pile[0] : FicheNaive->ValeurCourante;
    auto clique = [&](const char* nom) {
      QWidget* w = fiche->findChild<QWidget*>(nom);
      ASSERT_NE(w, nullptr) << nom;
      QTest::mouseClick(w, Qt::LeftButton);
    };
    liste->setEditText("2");
    ASSERT_EQ(Parametres.NbDecimales, 2);
    clique(c.Polonaise ? "BitBtnClear" : "BClearTotal");
    for (const char* t : {"0", ",", "4", "9", "9", "9", "9", "9", "9", "9", "9", "4", "5"})
      clique(*t == ',' ? "ButtonPoint" : (std::string("Button") + t).c_str());
    clique("BitBtn1");  // Abs
    ASSERT_EQ(memo->Text(), "0,5");
    std::istringstream pas(c.Pas);
    for (std::string p; pas >> p;) {
      if (p == "Abs") {
        clique("BitBtn1");
        continue;
      }
      if (p == "Copier") {
        fiche->findChild<QAction*>("Copier1")->trigger();
        continue;
      }
      fiche->activateWindow();
      liste->setFocus();
      if (p == "Roue") {
        QWheelEvent roue(QPointF(5, 5), liste->mapToGlobal(QPointF(5, 5)), QPoint(),
                         QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(liste, &roue);
      } else {
        QTest::keyClick(liste, p == "Haut" ? Qt::Key_Up : Qt::Key_Down);
      }
    }
    EXPECT_EQ(Parametres.NbDecimales, c.Decimales);
    EXPECT_EQ(memo->Text(), c.Editeur);
    EXPECT_EQ(nombre.VersChaine(), c.Nombre);
    clique("BitBtnArr");
    EXPECT_EQ(memo->Text(), c.Editeur);
  }
  EXPECT_TRUE(Messages().empty());
}

// The number of decimals is outside input: a text that is not an integer, or
// an integer outside 0..5000, is refused with its message.
TEST_F(Cadre, DecimalesRefusees) {
  Demarre();
  struct { const char* Texte; const char* Message; } cas[] = {
      {"", "'' n'est pas une valeur entière correcte."},
      {"abc", "'abc' n'est pas une valeur entière correcte."},
      {"-1", "Le nombre de décimales doit être compris entre 0 et 5000."},
      {"5001", "Le nombre de décimales doit être compris entre 0 et 5000."},
      {"99999999999", "'99999999999' n'est pas une valeur entière correcte."},
  };
  for (const auto& c : cas) {
    Demandes.clear();
    FicheNaive->CBDecimales->setEditText(c.Texte);
    EXPECT_EQ(Messages(), std::vector<std::string>{c.Message}) << c.Texte;
    EXPECT_EQ(Parametres.NbDecimales, 50);
    EXPECT_EQ(FicheNaive->PrecisionCalcul, 59);
  }
  FicheNaive->CBDecimales->setEditText("5000");
  EXPECT_EQ(Parametres.NbDecimales, 5000);
}

TEST_F(Cadre, CollerEtCopier) {
  Demarre();
  struct { const char* PressePapier; const char* Editeur; bool Erreur; } cas[] = {
      {"1234.5", "1 234,5", false},
      {"-2,5E3", "-2 500", false},
      {"1.234.567", "-2 500", true},
      {"", "-2 500", true},
      {"douze", "-2 500", true},
  };
  for (const auto& c : cas) {
    Demandes.clear();
    EcritPressePapier(c.PressePapier);
    FicheNaive->Coller1->trigger();
    EXPECT_EQ(FicheNaive->Memo1->Text(), c.Editeur) << c.PressePapier;
    EXPECT_EQ(Messages(), c.Erreur ? std::vector<std::string>{"Le presse-papier ne contient pas un nombre en multiprécision."}
                                   : std::vector<std::string>{})
        << c.PressePapier;
  }
  EXPECT_EQ(FicheNaive->Etat, 10);
  // Ctrl+C copies the whole editor, whatever is selected and whichever control has the focus.
  FicheNaive->Memo1->SetText("1 234,567 8");
  QTextCursor c = FicheNaive->Memo1->textCursor();
  c.setPosition(2);
  c.setPosition(5, QTextCursor::KeepAnchor);
  FicheNaive->Memo1->setTextCursor(c);
  FicheNaive->activateWindow();
  FicheNaive->Memo1->setFocus();
  QTest::keyClick(FicheNaive->Memo1, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(LitPressePapier(), "1 234,567 8");
  EcritPressePapier("");
  FicheNaive->Button5->setFocus();
  QTest::keyClick(FicheNaive->Button5, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(LitPressePapier(), "1 234,567 8");
  // Ctrl+V from the decimals combo pastes into the editor, not into the combo.
  EcritPressePapier("42");
  FicheNaive->CBDecimales->setFocus();
  QTest::keyClick(FicheNaive->CBDecimales, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(FicheNaive->Memo1->Text(), "42");
  EXPECT_EQ(FicheNaive->CBDecimales->currentText(), "50");
}

TEST_F(Cadre, AideAproposAbandon) {
  Demarre();
  FicheNaive->Aidedelacalculatrice1->trigger();
  FicheNaive->Apropos1->trigger();
  ASSERT_EQ(Demandes.size(), 2u);
  EXPECT_EQ(Demandes[0].Genre, TGenreModal::Aide);
  EXPECT_EQ(Demandes[0].Texte, "Sommaire de l'aide");
  EXPECT_EQ(FichierAide(), CheminTravail("ZentabAide.hlp"));
  EXPECT_EQ(Demandes[1].Genre, TGenreModal::Fenetre);
  EXPECT_EQ(Demandes[1].Fenetre, static_cast<QWidget*>(FicheApropos));
  EXPECT_EQ(FicheNaive->Etat, 10);
  FicheNaive->BitBtnAbandonCalcul->click();
  EXPECT_EQ(FicheNaive->focusWidget(), FicheNaive->Memo1);
}

TEST_F(Cadre, PlacementDesFenetresSecondaires) {
  Demarre();
  const QRect f = FicheNaive->frameGeometry();
  const int l = f.left(), t = f.top(), w = f.width(), h = f.height();
  EXPECT_EQ(static_cast<QWidget*>(FicheVersMem)->pos(), QPoint(l + w / 6, t + h / 7));
  EXPECT_EQ(static_cast<QWidget*>(FicheConversion)->pos(), QPoint(l + w / 3, t + h / 3));
  EXPECT_EQ(static_cast<QWidget*>(FicheDiviseurs)->pos(), QPoint(l + w / 3, t + h / 4));
  EXPECT_EQ(static_cast<QWidget*>(FicheBezout)->pos(), QPoint(l + 100, t + 130));
}

// While a key computes: hourglass on every control but the abandon button,
// other input refused, a close waiting for the calculation to unwind.
TEST_F(Cadre, CalculEnCours) {
  Demarre();
  QWidget* controles[] = {FicheNaive->BEgal, FicheNaive->Memo1->viewport(), FicheNaive->CBDecimales,
                          FicheNaive->ColorBtn1, FicheNaive->Panel4};
  {
    TCalculEnCours calcul(FicheNaive);
    for (QWidget* w : controles) EXPECT_EQ(w->cursor().shape(), Qt::WaitCursor) << qPrintable(w->objectName());
    EXPECT_NE(FicheNaive->BitBtnAbandonCalcul->cursor().shape(), Qt::WaitCursor);
    QTest::mouseClick(FicheNaive->ChBNonArrondi, Qt::LeftButton);
    EXPECT_TRUE(FicheNaive->ChBNonArrondi->isChecked());
    FicheNaive->close();
    EXPECT_TRUE(FicheNaive->isVisible());
    EXPECT_FALSE(ApplicationTerminee());
  }
  for (QWidget* w : controles) EXPECT_NE(w->cursor().shape(), Qt::WaitCursor);
  QTest::mouseClick(FicheNaive->ChBNonArrondi, Qt::LeftButton);
  EXPECT_FALSE(FicheNaive->ChBNonArrondi->isChecked());
  QCoreApplication::processEvents();
  EXPECT_FALSE(FicheNaive->isVisible());
  EXPECT_TRUE(ApplicationTerminee());
  EXPECT_EQ(LitFichier("MPParam.par"), Mots({0, 50, 0, 0, 1, 1}));
}

// Such a window is not made: the failure names the handler and the control.
TEST(LiaisonDesTouches, GestionnaireManquant) {
  std::string message;
  try {
    TFicheEssai f("ToucheInconnueClick");
  } catch (const std::logic_error& e) {
    message = e.what();
  }
  EXPECT_NE(message.find("ToucheInconnueClick"), std::string::npos) << message;
  EXPECT_NE(message.find("BoutonEssai"), std::string::npos) << message;
}
