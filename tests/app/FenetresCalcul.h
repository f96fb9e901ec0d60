// Fixtures of the tests that drive the program's windows: made in an empty
// working folder, every box answered by the test hook and recorded.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "FicheCalcul.h"
#include "Multiprecision.h"
#include "Parametres.h"
#include "Platform.h"
#include "UnitInit.h"
#include "UnitMem.h"
#include "UnitNaive.h"
#include "UnitPolonaise.h"

// The texts of the recorded requests of one kind.
inline std::vector<std::string> Textes(const std::vector<TDemandeModale>& demandes,
                                       TGenreModal genre) {
  std::vector<std::string> m;
  for (const auto& d : demandes)
    if (d.Genre == genre) m.push_back(d.Texte);
  return m;
}

// Groups a number written with a comma as the calculator shows it: the
// integer part by three from the comma leftwards, the decimals rightwards.
inline std::string Groupe(const std::string& s) {
  const size_t v = s.find(',');
  const std::string ent = s.substr(0, v);
  std::string r;
  for (size_t j = 0; j < ent.size(); ++j) {
    if (j > 0 && (ent.size() - j) % 3 == 0) r += ' ';
    r += ent[j];
  }
  if (v == std::string::npos) return r;
  r += ',';
  const std::string dec = s.substr(v + 1);
  for (size_t j = 0; j < dec.size(); ++j) {
    if (j > 0 && j % 3 == 0) r += ' ';
    r += dec[j];
  }
  return r;
}

// The plain digits of 2^k from the exact values of the test data
// (k = 99999 or 100000); empty when missing.
inline std::string PuissanceDeDeux(int k) {
  std::ifstream f(NUMERELLE_TEST_DATA "/TextesLongs.txt");
  const std::string cle = "2^" + std::to_string(k);
  std::string ligne;
  while (std::getline(f, ligne))
    if (ligne.rfind(cle + ' ', 0) == 0) return ligne.substr(cle.size() + 1);
  return {};
}

// Equal long texts; a difference is reported by the lengths and the ends,
// not by two texts of tens of thousands of characters.
inline ::testing::AssertionResult MemeTexteLong(const std::string& vu,
                                                const std::string& attendu) {
  if (vu == attendu) return ::testing::AssertionSuccess();
  auto fin = [](const std::string& s) { return s.size() > 20 ? "..." + s.substr(s.size() - 20) : s; };
  return ::testing::AssertionFailure() << vu.size() << " characters ending \"" << fin(vu)
                                       << "\" instead of " << attendu.size()
                                       << " ending \"" << fin(attendu) << '"';
}

// The windows made, not yet started; every box is answered OK.
class FenetresDansUnDossier : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Dossier.isValid());
    AncienDossier = QDir::currentPath();
    QDir::setCurrent(Dossier.path());
    DefinitCrochetModal([this](const TDemandeModale& d) { return Repond(d); });
    Parametres = TParametres();
    CreeFenetres();
    Demandes.clear();  // the missing constant files
  }
  void TearDown() override {
    DetruitFenetres();
    DefinitCrochetModal(nullptr);
    AnnuleTerminaison();
    QDir::setCurrent(AncienDossier);
  }

  virtual int Repond(const TDemandeModale& d) {
    Demandes.push_back(d);
    return mrOk;
  }

  // The first activation of the start-up window: files read, window shown.
  void Demarre() {
    FicheInit->FormActivate();
    QCoreApplication::processEvents();
  }

  std::vector<std::string> Messages() const { return Textes(Demandes, TGenreModal::Erreur); }

  QTemporaryDir Dossier;
  QString AncienDossier;
  std::vector<TDemandeModale> Demandes;
};

// The windows made and started; confirmations answered by
// ReponseConfirmation; the memory window shown for real, driven by the
// actions a test gives.
class FenetresCalcul : public FenetresDansUnDossier {
protected:
  void SetUp() override {
    FenetresDansUnDossier::SetUp();
    if (HasFatalFailure()) return;
    Demarre();
    Demandes.clear();  // the missing constant files
  }

  int Repond(const TDemandeModale& d) override {
    Demandes.push_back(d);
    switch (d.Genre) {
      case TGenreModal::Confirmation:
        BoutonsConfirmation.clear();
        if (auto* boite = qobject_cast<QMessageBox*>(d.Fenetre))
          for (QAbstractButton* b : boite->buttons())
            BoutonsConfirmation.push_back(b->text().remove('&').toStdString());
        return ReponseConfirmation;
      case TGenreModal::Fenetre:
        if (d.Fenetre == static_cast<QWidget*>(FicheVersMem) && ActionsMemoire) {
          ++OuverturesMemoire;
          // Runs once the window shows; a window left open is closed, so that
          // no test waits.
          QTimer::singleShot(0, FicheVersMem, [this] {
            ActionsMemoire(*FicheVersMem);
            if (FicheVersMem->isVisible()) {
              LaisseeOuverte = true;
              FicheVersMem->done(mrCancel);
            }
          });
          return ReponseReelle;
        }
        return mrCancel;
      default:
        return mrOk;
    }
  }

  // The reverse Polish window, through the mode menu.
  void PasseEnPolonaise() {
    FicheNaive->Notationpolonaiseinverse1->trigger();
    QCoreApplication::processEvents();
  }

  std::vector<std::string> Confirmations() const {
    return Textes(Demandes, TGenreModal::Confirmation);
  }

  static std::string Texte(const TMultiPrec& x) { return x.VersChaine(); }

  int ReponseConfirmation = mrYes;
  // The buttons of the last confirmation box, accelerator marks removed.
  std::vector<std::string> BoutonsConfirmation;
  std::function<void(TFicheVersMem&)> ActionsMemoire;
  int OuverturesMemoire = 0;
  bool LaisseeOuverte = false;
};

// A calculator frame for the failures of the frame itself: its key
// "BoutonEssai" names the handler `Gestionnaire` (none when null), which it
// lacks; its close handler fails when `FermetureEnEchec`.
class TFicheEssai : public TFicheCalcul {
public:
  explicit TFicheEssai(const char* Gestionnaire, bool FermetureEnEchec = false)
      : FFermetureEnEchec(FermetureEnEchec) {
    auto* touche = new QPushButton(this);
    touche->setObjectName("BoutonEssai");
    if (Gestionnaire) touche->setProperty("OnClick", Gestionnaire);
    RelieControles(touche);
  }

protected:
  void ToucheChiffre(int32_t) override {}
  void ToucheCaractere(char16_t) override {}
  TMultiPrec& Nombre() override { return FNombre; }
  int32_t& Precision() override { return FPrecision; }
  void FormActivate(QObject*) override {}
  void FormClose(QObject*) override {
    if (FFermetureEnEchec) throw std::runtime_error("Fermeture impossible");
  }

private:
  bool FFermetureEnEchec;
  TMultiPrec FNombre;
  int32_t FPrecision = 0;
};
