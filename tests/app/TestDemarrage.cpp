#include <gtest/gtest.h>

#include <QAction>
#include <QCloseEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "FenetresCalcul.h"
#include "Multiprecision.h"
#include "Platform.h"
#include "UnitInit.h"
#include "UnitNaive.h"
#include "UnitPolonaise.h"

namespace {

const char* const FichiersConstantes[] = {"Pi_10000.CMP",   "e_10000.CMP",
                                          "Ln2_10000.CMP",  "Ln10_10000.CMP",
                                          "RadVersDegre_10000.CMP", "DegreVersRad_10000.CMP"};

// A start of the program in a fresh working folder; every box is answered.
class Demarrage : public ::testing::Test {
protected:
  QTemporaryDir Dossier;
  // Read when the fixture object is built, before SetUp changes folder, so it still names the
  // folder to return to.
  QString AncienDossier = QDir::currentPath();
  std::vector<TDemandeModale> Demandes;

  void SetUp() override {
    ASSERT_TRUE(Dossier.isValid());
    QDir::setCurrent(Dossier.path());
    DefinitCrochetModal([this](const TDemandeModale& d) {
      Demandes.push_back(d);
      // A confirmation gets No and other boxes get OK, so no test waits for a user.
      return d.Genre == TGenreModal::Confirmation ? mrNo : mrOk;
    });
    AnnuleTerminaison();
    Parametres = TParametres();
  }
  // The windows go before the library that they work with. The hook captures `this`, so it must be
  // removed before the fixture dies, and the current folder is left before Dossier deletes it.
  void TearDown() override {
    DetruitFenetres();
    TermineBibliotheque();
    DefinitCrochetModal(nullptr);
    AnnuleTerminaison();
    QDir::setCurrent(AncienDossier);
  }

  // Copies the constant files of the repository, all but `sauf`.
  bool CopieConstantes(const char* sauf = nullptr) {
    QDir().mkpath("Data");
    for (const char* f : FichiersConstantes) {
      if (sauf && std::string(f) == sauf) continue;
      const QString source = QString(NUMERELLE_SOURCE_DIR "/Data/") + f;
      if (!QFile::copy(source, QString("Data/") + f)) return false;
    }
    return true;
  }

  void Demarre() {
    DemarreBibliotheque();
    CreeFenetres();
    FicheInit->FormActivate();
  }

  std::vector<std::string> Erreurs() const { return Textes(Demandes, TGenreModal::Erreur); }
};

}  // namespace

TEST_F(Demarrage, DossierVide) {
  ASSERT_TRUE(CopieConstantes()) << "the constant files of Data/ in the sources are missing";
  Demarre();
  // The text after << is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(Erreurs().empty()) << Erreurs().front();
  ASSERT_NE(MPPi, nullptr);
  EXPECT_EQ(RepertoireTravail, QDir::currentPath().toStdString());
  EXPECT_EQ(CheminTravail("MPParam.par"), RepertoireTravail + "/MPParam.par");
  EXPECT_FALSE(FicheInit->isVisible());
  EXPECT_TRUE(FicheNaive->isVisible());
  EXPECT_FALSE(FichePolonaise->isVisible());
  EXPECT_EQ(Parametres.NbDecimales, 50);
  EXPECT_EQ(PrecisionTravail, 59);
  EXPECT_EQ(FicheNaive->CBDecimales->currentText(), "50");
  EXPECT_TRUE(FicheNaive->ChBNonArrondi->isChecked());
  EXPECT_TRUE(FicheNaive->RBradian->isChecked());
  EXPECT_FALSE(FicheNaive->RBdegre->isChecked());
  EXPECT_FALSE(FicheNaive->CBHyperbolique->isChecked());
  EXPECT_TRUE(FicheNaive->PgcdAfficherlescoefficientsdeBezout1->isChecked());
  EXPECT_TRUE(FicheNaive->Memo1->toPlainText().isEmpty());
  for (TMultiPrec* p : Pile) EXPECT_EQ(p->Signe(), 0);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(Memoires[i]->VersChaine(), "0");
}

TEST_F(Demarrage, ConstanteManquante) {
  ASSERT_TRUE(CopieConstantes("e_10000.CMP")) << "the constant files of Data/ in the sources are missing";
  Demarre();
  ASSERT_EQ(Erreurs(), std::vector<std::string>{"Erreur: Chargement non effectué."});
  EXPECT_EQ(Demandes.front().Titre, TitreApplication());
  EXPECT_NE(MPPi, nullptr);  // loaded before the missing file
  EXPECT_EQ(MPE, nullptr);
  // The start goes on as usual.
  for (TMultiPrec* p : Pile) ASSERT_NE(p, nullptr);
  for (int i = 1; i <= 10; ++i) ASSERT_NE(Memoires[i], nullptr);
  EXPECT_EQ(RepertoireTravail, QDir::currentPath().toStdString());
  EXPECT_TRUE(FicheNaive->isVisible());
}

// A constant file that does not hold its constant is reported at start as a
// missing one, and the keys that need it refuse with the same message instead
// of showing wrong digits.
TEST_F(Demarrage, ConstanteEndommagee) {
  const struct {
    const char* Fichier;
    std::vector<unsigned char> Octets;
    std::vector<const char*> Touches;  // typed into the editor, then the key
  } cas[] = {
      {"Pi_10000.CMP", {0x58, 0x04, 0, 0}, {"BitBtnPi"}},
      {"Ln2_10000.CMP", {0x58, 0x04, 0, 0}, {"Button3", "BitBtnLn"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Fichier);
    Demandes.clear();
    QDir("Data").removeRecursively();
    ASSERT_TRUE(CopieConstantes(c.Fichier));
    QFile f(QString("Data/") + c.Fichier);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(c.Octets.data()), qint64(c.Octets.size()));
    f.close();
    Demarre();
    EXPECT_EQ(Erreurs(), std::vector<std::string>{"Erreur: Chargement non effectué."});
    EXPECT_TRUE(FicheNaive->isVisible());
    Demandes.clear();
    for (const char* touche : c.Touches)
      FicheNaive->findChild<QAbstractButton*>(touche)->click();
    EXPECT_EQ(Erreurs(), std::vector<std::string>{"Erreur: Chargement non effectué."});
    DetruitFenetres();
    TermineBibliotheque();
  }
}

TEST_F(Demarrage, SansDossierData) {
  Demarre();
  // All six files are absent here, yet one error box is expected, not one per file.
  EXPECT_EQ(Erreurs(), std::vector<std::string>{"Erreur: Chargement non effectué."});
  EXPECT_TRUE(FicheNaive->isVisible());
}

TEST_F(Demarrage, FermerLaFenetreDeDemarrageTermineLeProgramme) {
  Demarre();
  EXPECT_FALSE(ApplicationTerminee());
  FicheInit->close();
  EXPECT_TRUE(ApplicationTerminee());
}

TEST_F(Demarrage, FermerLaCalculatriceEcritLesFichiersEtTermine) {
  // No constants are copied, so this also shows that both files are written after a start whose
  // loading failed.
  Demarre();
  EXPECT_FALSE(ApplicationTerminee());
  FicheNaive->close();
  EXPECT_FALSE(FicheNaive->isVisible());
  EXPECT_TRUE(ApplicationTerminee());
  EXPECT_TRUE(QFile::exists("MPParam.par"));
  EXPECT_TRUE(QFile::exists("MPMemoires.mem"));
}

// A window that cannot be made stops the start: its failure is shown in the
// error box, what was made is freed and the program ends with the result 1.
TEST_F(Demarrage, EchecDeLaCreation) {
  ASSERT_TRUE(CopieConstantes());
  const int resultat = ExecuteProgramme([] {
    CreeFenetres();
    TFicheEssai f("ToucheInconnueClick");
  });
  EXPECT_EQ(resultat, 1);
  ASSERT_EQ(Erreurs().size(), 1u);
  EXPECT_NE(Erreurs()[0].find("ToucheInconnueClick"), std::string::npos) << Erreurs()[0];
  EXPECT_EQ(FicheInit, nullptr);
  EXPECT_EQ(FicheNaive, nullptr);
  EXPECT_EQ(MPPi, nullptr);
}

// A close handler that fails is reported and lets nothing out of the close
// event (delivered here without the application's own handler around it);
// the window closes all the same.
TEST_F(Demarrage, FermetureEnEchec) {
  TFicheEssai f(nullptr, true);
  f.show();
  QCloseEvent fermeture;
  EXPECT_NO_THROW(static_cast<QObject&>(f).event(&fermeture));
  EXPECT_TRUE(fermeture.isAccepted());
  EXPECT_EQ(Erreurs(), std::vector<std::string>{"Fermeture impossible."});
}
