// The reverse Polish window's keys: stack, entry, operators and functions,
// driven through the real buttons.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

#include <cctype>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ColorBtn.h"
#include "Editeur.h"
#include "FenetresCalcul.h"
#include "Multiprecision.h"
#include "Parametres.h"
#include "Platform.h"
#include "UnitBezout.h"
#include "UnitConversion.h"
#include "UnitDiviseurs.h"
#include "UnitInit.h"
#include "UnitPolonaise.h"

namespace {

// Drops the grouping spaces of the editor's text, so that expected numbers can be written plainly:
// "200 007" compares as "200007". The argument is a copy, so the caller's text is left as it was.
std::string SansEspaces(std::string s) {
  std::erase(s, ' ');
  return s;
}

// Independent digits, rounded half away from zero to 50 decimals.
const char* const Pi50 = "3,14159265358979323846264338327950288419716939937511";
// The editor shows 50 decimals while the stack keeps 59 here. Decimals 51 and 52 are 5 and 8,
// hence the final 11 of the shorter text where this one reads 10582...
const char* const Pi59 = "3,14159265358979323846264338327950288419716939937510582097494";

// The windows of the program in an empty working folder that sees the constant
// files; the reverse Polish window shown; every box answered by the hook.
class Polonaise : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    DemarreBibliotheque();
    Dossier = new QTemporaryDir;
    // The link gives the temporary folder a Data entry, since the program looks for its constants
    // from the working folder, while the files it writes stay out of the sources.
    QFile::link(NUMERELLE_SOURCE_DIR "/Data", Dossier->path() + "/Data");
  }
  static void TearDownTestSuite() {
    delete Dossier;
    Dossier = nullptr;
  }

  // The order matters: the working folder and the hook must be in place before CreeFenetres, which
  // needs the constant files and could ask a box. If the check on MPPi fails, SetUp returns at
  // once, googletest skips the test's body and TearDown still runs.
  void SetUp() override {
    AncienDossier = QDir::currentPath();
    QDir::setCurrent(Dossier->path());
    // Records every request, then answers it. Only the conversion window gets the answer chosen by
    // the test; error boxes and the Bezout and divisor windows all get mrOk. The lambda holds
    // this, so TearDown has to remove it before the fixture goes away.
    DefinitCrochetModal([this](const TDemandeModale& d) {
      Demandes.push_back(d);
      if (d.Genre == TGenreModal::Fenetre && d.Fenetre == static_cast<QWidget*>(FicheConversion))
        return ReponseConversion;
      return mrOk;
    });
    Parametres = TParametres();
    Parametres.ModeAlgebrique = 0;
    CreeFenetres();
    F = FichePolonaise;
    ASSERT_NE(MPPi, nullptr) << "the constant files of Data/ in the sources could not be loaded";
    // Forgets whatever was asked while the windows were being created, so that a test counts only
    // its own boxes.
    Demandes.clear();
    F->show();
    QCoreApplication::processEvents();
  }
  // The windows go first, while the hook can still answer a box. The end-of-program state is then
  // cancelled because FermetureEnCoursDeCalcul leaves ApplicationTerminee() true, which must not
  // reach the next test.
  void TearDown() override {
    DetruitFenetres();
    DefinitCrochetModal(nullptr);
    AnnuleTerminaison();
    QDir::setCurrent(AncienDossier);
  }

  // Back to the state of a first showing: zero stack, empty editor, default
  // settings, no box asked.
  void Reinitialise() {
    // Hidden first and shown again only after the reset, so that the showing starts from the
    // zeroed stack and the default settings. Option tokens are clicks that toggle a box, so each
    // case depends on finding the boxes back at their defaults.
    F->hide();
    // The numbers are reset in place; the pointers in Pile stay the same, which MonteeEtDescente
    // checks.
    for (TMultiPrec* p : Pile) p->Create();
    F->Memo1->Clear();
    F->EditeurValide = false;
    Parametres = TParametres();
    Parametres.ModeAlgebrique = 0;
    F->PgcdAffichecoefdeBezout1->setChecked(true);
    ReponseConversion = mrCancel;
    F->show();
    QCoreApplication::processEvents();
    // Last, after the pending events, so that nothing asked during the showing is charged to the
    // next sequence.
    Demandes.clear();
  }

  // Turns a key's label into its widget: the table first, then a single digit, so "7" gives
  // Button7. A label that fits neither, or a widget that isn't found, fails the test with the
  // label and returns null; Touche then skips the click and the sequence goes on.
  QWidget* Controle(const std::string& nom) {
    static const std::map<std::string, const char*> noms = {
        {",", "ButtonPoint"},         {"pi", "BitBtnPi"},         {"Empiler", "BitBtnEnter"},
        {"Effacer", "BitBtnClear"},   {"xy", "BitBtnEchxy"},      {"RotBas", "BitBtnRotBas"},
        {"RotHaut", "BitBtnRotHaut"}, {"Pile0", "BitBtnPileZero"}, {"Arrondi", "BitBtnArr"},
        {"chs", "BitBtnChSigne"},     {"x2", "BitBtnCarre"},      {"rac", "BitBtnRac"},
        {"puiss", "BitBtnPuiss"},     {"Ln", "BitBtnLn"},         {"Exp", "BitBtnexp"},
        {"Sin", "BitBtnSin"},         {"Cos", "BitBtnCos"},       {"Tan", "BitBtnTan"},
        {"Atan", "BitBtnAtan"},       {"ASin", "ASin"},           {"ACos", "BitBtnACos"},
        {"1/x", "BitBtnInversex"},    {"Fact", "BitBtnFactorielle"}, {"Pgcd", "BitBtnpgcd"},
        {"Ppcm", "BitBtnppcm"},       {"C(n,p)", "BitBtnComb"},   {"Part", "BitBtnPart"},
        {"Quotient", "BitBtnQuotient"}, {"Modulo", "BitBtnmodulo"}, {"+", "BitBtnplus"},
        {"-", "BitBtnMoins"},         {"*", "BitBtnMult"},        {"/", "BitBtnDiv"},
        {"E", "ColorBtn1"},           {"Abs", "BitBtn1"},         {"Ent", "BitBtn2"},
        {"Frac", "BitBtn3"},          {"Conv", "BitBtnConversion"}, {"FactPrem", "BitBtn5"},
    };
    const auto it = noms.find(nom);
    const std::string objet =
        it != noms.end() ? it->second : (nom.size() == 1 && std::isdigit(nom[0]) ? "Button" + nom : "");
    QWidget* w = objet.empty() ? nullptr : F->findChild<QWidget*>(QString::fromStdString(objet));
    EXPECT_NE(w, nullptr) << nom;
    return w;
  }

  // Clicks a key.
  void Touche(const std::string& nom) {
    if (QWidget* w = Controle(nom)) QTest::mouseClick(w, Qt::LeftButton);
  }

  // A sequence of keys separated by spaces. A token of digits and commas types
  // them one by one; "[...]" tokens act on the options or the window.
  void Tape(const std::string& sequence) {
    // Each token is tried as a bracketed command, then as a number, then as a key's label. "1/x"
    // and "C(n,p)" contain characters other than digits and commas, so they reach the last branch
    // whole, while "1,5" becomes three clicks. A lone comma goes there too and gives the same
    // single click.
    std::istringstream in(sequence);
    std::string t;
    while (in >> t) {
      if (t == "[nonmin]") QTest::mouseClick(F->ChBNonArrondi, Qt::LeftButton);
      else if (t == "[hyp]") QTest::mouseClick(F->CBHyperbolique, Qt::LeftButton);
      else if (t == "[deg]") QTest::mouseClick(F->RBDegre, Qt::LeftButton);
      else if (t.rfind("[dec=", 0) == 0) F->CBDecimales->setEditText(QString::fromStdString(t.substr(5, t.size() - 6)));
      else if (t == "[active]") { F->hide(); F->show(); QCoreApplication::processEvents(); }
      else if (t == "[vide]") F->Memo1->Clear();
      else if (t == "[ok]") ReponseConversion = mrOk;
      else if (t == "[rd]") FicheConversion->Sens = 0;
      else if (t == "[dr]") FicheConversion->Sens = 1;
      else if (t.find_first_not_of("0123456789,") == std::string::npos && t != ",")
        for (char c : t) Touche(std::string(1, c));
      else Touche(t);
    }
  }

  // Only the texts of error boxes; windows are listed apart by FenetresMontrees, in the order they
  // were shown.
  std::vector<std::string> Erreurs() const { return Textes(Demandes, TGenreModal::Erreur); }
  std::vector<QWidget*> FenetresMontrees() const {
    std::vector<QWidget*> w;
    for (const auto& d : Demandes)
      if (d.Genre == TGenreModal::Fenetre) w.push_back(d.Fenetre);
    return w;
  }

  static QTemporaryDir* Dossier;
  QString AncienDossier;
  std::vector<TDemandeModale> Demandes;
  // Cancel by default: the conversion window closes without converting unless a sequence contains
  // "[ok]".
  int ReponseConversion = mrCancel;
  // Borrowed: DetruitFenetres ends its life in TearDown, so it must not be used or deleted after
  // that.
  TFichePolonaise* F = nullptr;
};

QTemporaryDir* Polonaise::Dossier = nullptr;

// One row of a table test. Trailing fields may be left out: without Pile no level of the stack is
// checked, and without Erreur the row demands that no error box appears. Etat is 1 while a number
// is being typed (EtatSaisie), 2 after a push and 3 after a result (EtatResultat).
struct TCas {
  std::string Touches;
  std::string Editeur;             // the editor's text, spaces removed
  int32_t Etat = 0;
  std::vector<std::string> Pile = {};  // p0, p1, ... as plain text; "*" not checked
  std::string Erreur = "";         // the message of every error box, "" when none
};

// Compares the window and the global stack with the row once its keys have been played. All the
// checks are non-fatal, so one wrong row doesn't hide the following ones, and the trace adds the
// key sequence to each failure.
void Verifie(const TCas& c, TFichePolonaise* F, const std::vector<std::string>& erreurs) {
  SCOPED_TRACE(c.Touches);
  EXPECT_EQ(SansEspaces(F->Memo1->Text()), c.Editeur);
  EXPECT_EQ(F->Etat, c.Etat);
  // Only the levels listed are compared, so a short list says nothing about the deeper ones.
  for (size_t k = 0; k < c.Pile.size(); ++k)
    if (c.Pile[k] != "*") {
      EXPECT_EQ(Pile[k]->VersChaine(), c.Pile[k]) << "p" << k;
    }
  if (c.Erreur.empty()) {
    // front() is evaluated only when the expectation fails, that is when the list has an element;
    // googletest doesn't build the message otherwise.
    EXPECT_TRUE(erreurs.empty()) << erreurs.front();
  } else {
    EXPECT_FALSE(erreurs.empty());
    // A key may raise the same box more than once; each of them must carry the expected message.
    for (const std::string& e : erreurs) EXPECT_EQ(e, c.Erreur);
  }
}

// 0.1234567^16 rounded to 59 and to 50 decimals.
const char* const X16_59 = "0,00000000000000291229004299749317774647567378615980450899816";
// The exact power has 7 x 16 = 112 decimals, so both texts are roundings: 59 decimals in the stack
// after "Arrondi", 50 in the editor.
const char* const X16_50 = "0,0000000000000029122900429974931777464756737861598";
// 0.12345678^8: its 64 decimals, then rounded to 59 and to 50.
const char* const Y8 = "0,0000000539659173718880423643424750539206499709018883213575700736";
// Eight decimals to the eighth power make 64, five more than the 59 kept by rounding. That gap is
// what tells an exact product from a rounded one in the operations.
const char* const Y8_59 = "0,00000005396591737188804236434247505392064997090188832135757";
const char* const Y8_50 = "0,00000005396591737188804236434247505392064997090189";
// 10^-60 as typed, and 1 + 10^-60.
const std::string Epsilon = "0," + std::string(59, '0') + "1";
// Its last 1 is the 60th decimal, just past the 59 that rounding keeps: an exact sum preserves it,
// a rounded one gives plain 1.
const std::string UnEpsilon = "1," + std::string(59, '0') + "1";

}  // namespace

TEST_F(Polonaise, PileEtSaisie) {
  // The third element tells whether the next operator will push the editor's number. In "1 Empiler
  // 2 Empiler 3 xy +", the exchange drops the typed 3 and shows 1 over 2, but leaves the state at
  // 1. The sum therefore pushes the shown 1 again, giving 1, 1, 2, and ends with 2 over 2.
  // Likewise "[active]" drops the typed 7 and shows p0 again, so the 8 typed next starts a new
  // number.
  const TCas cas[] = {
      {"2 Empiler 3", "3", 1, {"2", "0"}},
      {"2 Empiler Empiler", "2", 2, {"2", "2", "0"}},
      {"1,5 Empiler", "1,5", 2, {"1,5", "0"}},
      {"1,,5", "1,,5", 1, {"0"}},
      {"4 Empiler 5 Empiler Effacer Empiler", "", 2, {"0", "0", "4"},
       "' ' n'est pas une expression numérique correcte."},
      {"1 Empiler 2 Empiler 5 pi", Pi50, 2, {Pi59, "5", "1", "0"}},
      {"1 Empiler 2 + pi", Pi50, 2, {Pi59, "3", "0"}},
      {"1 Empiler 2 Empiler 3 Empiler RotBas", "0", 2, {"0", "3", "2", "1", "0"}},
      {"1 Empiler 2 Empiler 3 Empiler RotBas RotHaut", "3", 2, {"3", "2", "1", "0"}},
      {"1 Empiler 2 Empiler 3 RotHaut", "1", 1, {"1", "0", "0", "0", "0", "0", "0", "0", "0", "2"}},
      {"1 Empiler 2 Empiler xy", "1", 2, {"1", "2", "0"}},
      {"1 Empiler 2 Empiler 3 xy +", "2", 3, {"2", "2", "0"}},
      {"1 Empiler 2 Empiler Effacer xy RotBas RotHaut Arrondi", "", 2, {"0", "1", "0"}},
      {"4 Empiler 5 + Effacer 7 +", "7", 3, {"7", "0"}},
      {"0,1234567 x2 x2 x2 x2 Arrondi", X16_50, 3, {X16_59, "0"}},
      {"1 Empiler 2 Pile0", "0", 1, {"0", "0", "0"}},
      {"5 Empiler 6 Empiler 7 [active] 8", "8", 1, {"6", "5"}},
  };
  for (const TCas& c : cas) {
    Reinitialise();
    Tape(c.Touches);
    Verifie(c, F, Erreurs());
  }
}

// Every stack movement from ten distinct values, all ten levels checked: ten
// pushes of 10 down to 1 leave p0 = 1 ... p9 = 10.
TEST_F(Polonaise, MouvementsDeLaPile) {
  // The stack has exactly ten levels. A push loses p9: "Empiler" on 1 ... 10 duplicates the 1 and
  // the 10 falls out. A binary operation drops the stack but leaves p9 in place, so "+" gives 3,
  // 3, 4 ... 10, 10. The rolls lose nothing: "RotBas" brings p9 to the top, "RotHaut" sends p0 to
  // the bottom.
  const TCas cas[] = {
      {"xy", "2", 2, {"2", "1", "3", "4", "5", "6", "7", "8", "9", "10"}},
      {"RotBas", "10", 2, {"10", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
      {"RotHaut", "2", 2, {"2", "3", "4", "5", "6", "7", "8", "9", "10", "1"}},
      {"RotBas RotHaut", "1", 2, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
      {"+", "3", 3, {"3", "3", "4", "5", "6", "7", "8", "9", "10", "10"}},
      {"Empiler", "1", 2, {"1", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
      {"11 Empiler", "11", 2, {"11", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
  };
  for (const TCas& c : cas) {
    Reinitialise();
    // Every number is pushed with "Empiler", so each row starts in state 2: "+" then adds p0 and
    // p1 without pushing the editor's number first.
    Tape("10 Empiler 9 Empiler 8 Empiler 7 Empiler 6 Empiler 5 Empiler 4 Empiler 3 Empiler "
         "2 Empiler 1 Empiler");
    Tape(c.Touches);
    Verifie(c, F, Erreurs());
  }
}

TEST_F(Polonaise, MonteeEtDescente) {
  // The addresses are noted before anything moves; the last loop compares them after direct moves,
  // a reset and a long sequence of keys.
  TMultiPrec* avant[10];
  for (int k = 0; k < 10; ++k) {
    avant[k] = Pile[k];
    Pile[k]->AffecteChaine(std::to_string(k));
  }
  // The drop leaves p0 alone, since it holds the result of an operation: p1 takes p2, and so on up
  // to p8 taking p9, which keeps its value. Hence the 1 disappears and the 9 appears twice.
  F->DescendPile();
  const char* apres[] = {"0", "2", "3", "4", "5", "6", "7", "8", "9", "9"};
  for (int k = 0; k < 10; ++k) EXPECT_EQ(Pile[k]->VersChaine(), apres[k]) << k;
  // The climb copies p0 into p1 and moves the others up one level. Starting from two 9s, the one
  // at the bottom is lost and the other takes its place.
  F->MontePile();
  const char* monte[] = {"0", "0", "2", "3", "4", "5", "6", "7", "8", "9"};
  for (int k = 0; k < 10; ++k) EXPECT_EQ(Pile[k]->VersChaine(), monte[k]) << k;
  // A sequence of keys changes the numbers in place, never replaces them.
  Reinitialise();
  Tape("12 Empiler 18 Pgcd 3 Empiler 4 xy RotBas RotHaut + pi Pile0 5 Fact");
  for (int k = 0; k < 10; ++k) EXPECT_EQ(Pile[k], avant[k]) << k;
}

// After "Effacer", the exchange and the rolls do nothing, not even move the
// focus; "Arrondi" only moves it.
TEST_F(Polonaise, EffacerPuisEchange) {
  Tape("1 Empiler 2 Empiler Effacer");
  EXPECT_EQ(F->focusWidget(), F->Memo1);
  for (const char* t : {"xy", "RotBas", "RotHaut"}) {
    Touche(t);
    // The click itself takes the focus away from the editor, and a key that does its work gives it
    // back. Finding it elsewhere shows that the key stopped before that step.
    EXPECT_NE(F->focusWidget(), F->Memo1) << t;
    EXPECT_EQ(F->Memo1->Text(), "") << t;
  }
  Touche("Arrondi");
  EXPECT_EQ(F->focusWidget(), F->Memo1);
  EXPECT_FALSE(F->EditeurValide);
}

TEST_F(Polonaise, Operations) {
  // A binary key in state 1 pushes the typed number before calculating, and a failure keeps that
  // push: "7 Empiler 0 /" leaves 0 over 7. The state is still 1, so a second "/" pushes the 0 once
  // more, giving 0, 0, 7. After "4 chs" the state is already 3, and the refused root leaves it
  // there. "Ent" rounds down, not towards zero, and "Frac" is what remains above it: -2,5 gives
  // -3, and -2,25 gives -2,25 + 3 = 0,75.
  const TCas cas[] = {
      // Operand order, states, pushes.
      {"5 Empiler 7 -", "-2", 3, {"-2", "0"}},
      {"8 Empiler 2 /", "4", 3, {"4", "0"}},
      {"1 Empiler 2 Empiler 3 + +", "6", 3, {"6", "0"}},
      {"2 Empiler 3 Empiler +", "5", 3, {"5", "0"}},
      {"4 Empiler [active] +", "8", 3, {"8", "0"}},
      {"3 Empiler 4 Empiler [vide] [active] +", "", 10, {"4", "4", "3"},
       "Expression numérique incorrecte ou chaîne vide."},
      {"4 Empiler 5 + Effacer +", "", 3, {"0", "0"}, "Expression numérique incorrecte ou chaîne vide."},
      {"7 Empiler 0 /", "0", 1, {"0", "7", "0"}, "Division par zéro."},
      {"7 Empiler 0 / /", "0", 1, {"0", "0", "7", "0"}, "Division par zéro."},
      {"6 Empiler 7 *", "42", 3, {"42", "0"}},
      {"2 Empiler 10 puiss", "1024", 3, {"1024", "0"}},
      {"[nonmin] 2 Empiler 10 puiss", "1024", 3, {"*", "0"}},
      {"1,5 Empiler 3 E", "1500", 3, {"1500", "0"}},
      {"1,5 Empiler 3 chs E", "0,0015", 3, {"*", "0"}},
      {"1 Empiler 3 /", "0," + std::string(50, '3'), 3, {"0," + std::string(59, '3'), "0"}},
      // Exact unless "Arrondi minimum" is unticked; the square always exact.
      {"[nonmin] 0,12345678 x2 x2 x2", Y8_50, 3, {Y8, "0"}},
      {"[nonmin] 0,12345678 x2 x2 Empiler *", Y8_50, 3, {Y8_59, "0"}},
      {"0,12345678 x2 x2 Empiler *", Y8_50, 3, {Y8, "0"}},
      {"[nonmin] 1 Empiler " + Epsilon + " +", "1", 3, {"1", "0"}},
      {"1 Empiler " + Epsilon + " +", "1", 3, {UnEpsilon, "0"}},
      {"[nonmin] 1 Empiler " + Epsilon + " -", "1", 3, {"1", "0"}},
      {"[nonmin] 1 Empiler " + Epsilon + " *", "0", 3, {"0", "0"}},
      // Unary operations.
      {"2 chs", "-2", 3, {"-2", "0"}},
      {"2 rac", "1,41421356237309504880168872420969807856967187537695", 3},
      {"4 chs rac", "-4", 3, {"-4"}, "Racine carrée d'un négatif."},
      {"3 Ln", "1,09861228866810969139524523692252570464749055782275", 3},
      {"0 Ln", "0", 1, {"0"}, "Logarithme d'un nombre négatif ou nul."},
      {"1 Exp", "2,71828182845904523536028747135266249775724709369996", 3},
      {"8 1/x", "0,125", 3, {"0,125", "0"}},
      {"2,5 chs Abs", "2,5", 3, {"2,5"}},
      {"2,5 chs Ent", "-3", 3, {"-3"}},
      {"2,5 Ent", "2", 3, {"2"}},
      {"2,25 Frac", "0,25", 3, {"0,25"}},
      {"2,25 chs Frac", "0,75", 3, {"0,75"}},
      {"3 chs Frac", "0", 3, {"0"}},
      // Circular functions in the angle unit, or hyperbolic.
      {"[deg] 30 Sin", "0,5", 3},
      {"[deg] 60 Cos", "0,5", 3},
      {"[deg] 45 Tan", "1", 3},
      {"[deg] 1 Atan", "45", 3},
      {"[deg] 0,5 ASin", "30", 3},
      {"[deg] 0,5 ACos", "60", 3},
      {"1 Atan", "0,78539816339744830961566084581987572104929234984378", 3},
      {"pi Sin", "0", 3},
      {"[hyp] 1 Sin", "1,1752011936438014568823818505956008151557179813341", 3},
      {"[hyp] 1 Cos", "1,54308063481524377847790562075706168260152911236586", 3},
      {"[hyp] 1 Tan", "0,76159415595576488811945828260479359041276859725794", 3},
      {"[hyp] 0,5 Atan", "0,54930614433405484569762261846126285232374527891137", 3},
      {"[hyp] 1 ASin", "0,88137358701954302523260932497979230902816032826164", 3},
      {"[hyp] 2 ACos", "1,31695789692481670862504634730796844402698197146752", 3},
      {"[deg] [hyp] 1 Sin", "1,1752011936438014568823818505956008151557179813341", 3},
  };
  for (const TCas& c : cas) {
    // Without this, a row with "[deg]", "[hyp]" or "[nonmin]" would change the rows after it.
    Reinitialise();
    Tape(c.Touches);
    Verifie(c, F, Erreurs());
  }
}

TEST_F(Polonaise, FonctionsEntieres) {
  // Division rounds the quotient down, so the remainder is never negative: -17 = 5 x (-4) + 3.
  // "Part" gives the Bell numbers, 5 for 3 and 115975 for 10. 4294967299 is 2^32 + 3: cut to 32
  // bits it would pass for 3 and answer 5 instead of the error. With "[dec=0]", 2,5 becomes 3
  // before the factorial, hence 6, but a number that isn't an operand keeps its decimals, like the
  // 2,4 left in p1.
  const TCas cas[] = {
      {"5 Fact", "120", 3, {"120", "0"}},
      {"2,5 Fact", "2,5", 1, {"2,5"}, "Tentative de calcul d'une factorielle de nombre non naturel."},
      {"[dec=0] 2,5 Fact", "6", 3, {"6"}},
      {"3 chs Fact", "-3", 3, {"-3"}, "Tentative de calcul d'une factorielle de nombre non naturel."},
      {"5 Empiler 2 C(n,p)", "10", 3, {"10", "0"}},
      {"2 Empiler 5 C(n,p)", "0", 3, {"0", "0"}},
      {"5 Empiler 2 chs C(n,p)", "-2", 3, {"-2", "5"},
       "Les variables ne sont pas entières positives ou sont trop grandes."},
      {"5 Empiler 2,5 C(n,p)", "2,5", 1, {"2,5", "5"},
       "Les variables ne sont pas entières positives ou sont trop grandes."},
      {"17 Empiler 5 Quotient", "3", 3, {"3", "0"}},
      {"17 Empiler 5 Modulo", "2", 3, {"2", "0"}},
      {"17 chs 5 Quotient", "-4", 3, {"-4", "0"}},
      {"17 chs 5 Modulo", "3", 3, {"3", "0"}},
      {"17 Empiler 5 chs Quotient", "-5", 3, {"-5", "17"}, "Diviseur négatif dans une division entière."},
      {"17 Empiler 0 Modulo", "0", 1, {"0", "17"}, "Division par zéro."},
      {"17,5 Empiler 5 Quotient", "5", 1, {"5", "17,5"}, "Opérande non entier dans une division entière."},
      {"4 Empiler 6 Ppcm", "12", 3, {"12", "0"}},
      {"4 chs 6 Ppcm", "-12", 3, {"-12", "0"}},
      {"0 Empiler 0 Ppcm", "0", 1, {"0", "0"}, "Tentative de calcul de ppcm de nombres non entiers."},
      {"0 Empiler 0 Pgcd", "0", 1, {"0", "0"}, "Tentative de calcul de pgcd de nombres non entiers."},
      {"1,5 Empiler 3 Pgcd", "3", 1, {"3", "1,5"}, "Tentative de calcul de pgcd de nombres non entiers."},
      {"3 Part", "5", 3, {"5", "0"}},
      {"10 Part", "115975", 3, {"115975"}},
      {"1 chs Part", "-1", 3, {"-1"}, "-1 n'est pas un entier positif ou est un entier trop grand."},
      {"4294967299 Part", "4294967299", 1, {"4294967299"},
       "4 294 967 299 n'est pas un entier positif ou est un entier trop grand."},
      {"[dec=2] 1,5 Part", "1,5", 1, {"1,5"}, "1,5 n'est pas un entier positif ou est un entier trop grand."},
      {"[dec=0] 2,5 Part", "5", 3, {"5"}},
      // Operands rounded to the decimals shown first, and kept rounded.
      {"[dec=2] 12,001 Empiler 18,004 Pgcd", "6", 3, {"6", "0"}},
      {"[dec=0] 2,4 Empiler 2,6 Fact", "6", 3, {"6", "2,4"}},
  };
  for (const TCas& c : cas) {
    Reinitialise();
    Tape(c.Touches);
    Verifie(c, F, Erreurs());
    // Among these keys, only "Pgcd" may open a window, the one with the Bezout coefficients.
    EXPECT_TRUE(FenetresMontrees().empty() || c.Touches.find("Pgcd") != std::string::npos);
  }
}

TEST_F(Polonaise, PgcdEtFenetreDeBezout) {
  Tape("12 Empiler 18 Pgcd");
  EXPECT_EQ(F->Memo1->Text(), "6");
  EXPECT_EQ(Pile[0]->VersChaine(), "6");
  EXPECT_EQ(F->Etat, 3);
  // Fatal, because the next line reads the first element.
  ASSERT_EQ(FenetresMontrees().size(), 1u);
  EXPECT_EQ(FenetresMontrees()[0], static_cast<QWidget*>(FicheBezout));
  const QStringList l = FicheBezout->Memo1->toPlainText().split('\n');
  ASSERT_EQ(l.size(), 6);
  // In the window, a is p0, the last number typed, and b is p1.
  EXPECT_EQ(l[0], "(a = 18 )");
  EXPECT_EQ(l[1], "(b = 12 )");
  EXPECT_EQ(l[2], "(Pgcd (a,b) = 6 )");
  EXPECT_EQ(l[3], " ");
  ASSERT_TRUE(l[4].startsWith("  p = ") && l[5].startsWith("  q = "));
  // mid(6) skips the six characters of "  p = ", and the grouping spaces go before the conversion.
  // Text that isn't a number would read as 0, which can't satisfy the identity: 6 is a multiple of
  // neither 18 nor 12.
  const int p = l[4].mid(6).remove(' ').toInt(), q = l[5].mid(6).remove(' ').toInt();
  // The identity is checked rather than the coefficients, as several pairs are right: 1 and -1
  // give 18 - 12, -1 and 2 give 24 - 18.
  EXPECT_EQ(18 * p + 12 * q, 6);
  // Menu item unticked: no window.
  Reinitialise();
  // trigger() acts like a user's choice of the item: it flips the tick and emits triggered,
  // whereas setChecked in Reinitialise only sets the tick.
  F->PgcdAffichecoefdeBezout1->trigger();
  EXPECT_FALSE(F->PgcdAffichecoefdeBezout1->isChecked());
  Tape("12 Empiler 18 Pgcd");
  EXPECT_EQ(F->Memo1->Text(), "6");
  EXPECT_TRUE(FenetresMontrees().empty());
}

TEST_F(Polonaise, FacteursPremiers) {
  Tape("360 FactPrem");
  EXPECT_EQ(F->Memo1->Text(), "360");
  EXPECT_EQ(Pile[0]->VersChaine(), "360");
  EXPECT_EQ(Pile[1]->VersChaine(), "0");
  ASSERT_EQ(FenetresMontrees().size(), 1u);
  EXPECT_EQ(FenetresMontrees()[0], static_cast<QWidget*>(FicheDiviseurs));
  // Row 0 is the heading, so 360 = 2^3 x 3^2 x 5 takes four rows, with the primes in column 0 and
  // their exponents in column 1.
  ASSERT_EQ(FicheDiviseurs->RowCount(), 4);
  const char* attendu[][2] = {{"2", "3"}, {"3", "2"}, {"5", "1"}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(FicheDiviseurs->Cells(0, i + 1), attendu[i][0]);
    EXPECT_EQ(FicheDiviseurs->Cells(1, i + 1), attendu[i][1]);
  }
  // The totient: 360 x 1/2 x 2/3 x 4/5 = 96.
  EXPECT_EQ(FicheDiviseurs->LMDEdit1->text(), "96");
  Reinitialise();
  Tape("1 FactPrem");
  // 1 has no prime factor: only the heading remains, and its totient is 1.
  EXPECT_EQ(FicheDiviseurs->RowCount(), 1);
  EXPECT_EQ(FicheDiviseurs->LMDEdit1->text(), "1");
  for (const char* t : {"0 FactPrem", "4 chs FactPrem", "2,5 FactPrem"}) {
    Reinitialise();
    Tape(t);
    EXPECT_EQ(Erreurs(), std::vector<std::string>{"Erreur: Le nombre doit être un entier strictement positif."})
        << t;
    EXPECT_TRUE(FenetresMontrees().empty()) << t;
  }
}

// The totient field and its copy hold the whole grouped text of 2^99999
// (40 137 characters, beyond a default single-line field's 32 767).
TEST_F(Polonaise, IndicatriceLongue) {
  // The totient of 2^100000 is half of it, 2^99999. That number has 30103 digits, and grouping by
  // three adds 10034 spaces, which makes the 40137 characters checked next.
  const std::string attendu = Groupe(PuissanceDeDeux(99999));
  ASSERT_EQ(attendu.size(), 40137u);
  Tape("2 Empiler 100000 puiss FactPrem");
  EXPECT_TRUE(Erreurs().empty());
  ASSERT_EQ(FicheDiviseurs->RowCount(), 2);
  EXPECT_EQ(FicheDiviseurs->Cells(1, 1), "100000");
  EXPECT_TRUE(MemeTexteLong(FicheDiviseurs->LMDEdit1->text().toStdString(), attendu));
  // Emptied first, so that a text already in the clipboard can't pass for the copy made by the
  // button.
  VidePressePapier();
  QTest::mouseClick(FicheDiviseurs->Button3, Qt::LeftButton);
  EXPECT_TRUE(MemeTexteLong(LitPressePapier(), attendu));
}

TEST_F(Polonaise, ConversionRadianDegre) {
  // The levels marked "*" aren't compared: p0 carries more decimals than the editor shows. In the
  // last row "Empiler" precedes "Conv", so the number converted is the pushed 90, and p1 ends at
  // 0: a conversion doesn't leave its operand in the stack.
  const TCas cas[] = {
      {"2 Conv", "2", 3, {"2", "0"}},                        // closed without OK
      {"[ok] [rd] pi Conv", "180", 3, {"*", "0"}},
      {"[ok] [dr] 180 Conv", Pi50, 3, {"*", "0"}},
      {"[ok] [dr] 90 Empiler Conv", "1,57079632679489661923132169163975144209858469968755", 3,
       {"*", "0"}},
  };
  for (const TCas& c : cas) {
    Reinitialise();
    Tape(c.Touches);
    Verifie(c, F, Erreurs());
    // The window appears exactly once per conversion, even when it is closed without OK.
    EXPECT_EQ(FenetresMontrees(), std::vector<QWidget*>{FicheConversion});
  }
}

// The keyboard's operators do what the keys do.
TEST_F(Polonaise, Clavier) {
  // '\r' stands for the Return key, which pushes like "Empiler". State 3 at the end shows that the
  // last character was taken as an operator and not added to the text.
  const struct { const char* Texte; const char* Editeur; } cas[] = {
      {"5\r7-", "-2"}, {"8\r2/", "4"}, {"6\r7*", "42"}, {"1,5\r2+", "3,5"}};
  for (const auto& c : cas) {
    Reinitialise();
    F->Memo1->setFocus();
    for (const char* k = c.Texte; *k; ++k) {
      if (*k == '\r') QTest::keyClick(F->Memo1, Qt::Key_Return);
      else QTest::keyClicks(F->Memo1, QString(QChar(*k)));
    }
    EXPECT_EQ(F->Memo1->Text(), c.Editeur) << c.Texte;
    EXPECT_EQ(F->Etat, 3) << c.Texte;
    EXPECT_EQ(Pile[1]->VersChaine(), "0") << c.Texte;
  }
}

// Options are read from the window's boxes at every key.
TEST_F(Polonaise, OptionsLuesACHaqueTouche) {
  // No reset between these sequences: the options and the stack carry over from one to the next.
  // The second sum adds 10^-60 again, now with rounding to 59 decimals, so the exact 1 + 10^-60
  // comes back to 1.
  Tape("1 Empiler " + Epsilon + " +");
  EXPECT_EQ(Pile[0]->VersChaine(), UnEpsilon);
  Tape("[nonmin] " + Epsilon + " +");
  EXPECT_EQ(Pile[0]->VersChaine(), "1");
  EXPECT_FALSE(Parametres.ArrondiMinimum);
  Tape("[deg] 90 Sin");
  EXPECT_EQ(F->Memo1->Text(), "1");
  Tape("[hyp] 0 Cos");
  EXPECT_EQ(F->Memo1->Text(), "1");
  // The number carries the angle unit itself: the degrees chosen earlier are still set on p0 after
  // the hyperbolic function.
  EXPECT_EQ(Pile[0]->ModeAngle, 1);
}

namespace {

// Posts the click instead of delivering it: the events wait in Qt's queue until something
// processes them, here the calculation started by the next key. QTest::mouseClick would act at
// once, before that calculation began. Qt takes ownership of the posted events, so they must not
// be deleted here.
void PosteClic(QWidget* w, bool relache = true) {
  const QPointF c = QPointF(w->rect().center());
  const QPointF g = QPointF(w->mapToGlobal(w->rect().center()));
  QCoreApplication::postEvent(
      w, new QMouseEvent(QEvent::MouseButtonPress, c, g, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  if (relache)
    QCoreApplication::postEvent(
        w, new QMouseEvent(QEvent::MouseButtonRelease, c, g, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

}  // namespace

// A long factorial abandoned through a press on the abandon button; a digit
// clicked meanwhile is refused.
TEST_F(Polonaise, AbandonDUnCalculLong) {
  Tape("3 Empiler 200000");
  // The queue keeps its order: the digit arrives before the abandon, while the calculation is
  // still running. Had it been accepted, the editor would read 2000007.
  PosteClic(F->Button7);
  PosteClic(F->BitBtnAbandonCalcul);
  // Returns only once the calculation has been abandoned, so the checks below need no wait.
  Touche("Fact");
  EXPECT_EQ(Erreurs(), std::vector<std::string>{"Abandon du calcul."});
  EXPECT_EQ(F->Memo1->Text(), "200000");
  EXPECT_EQ(F->Etat, 1);
  EXPECT_EQ(Pile[0]->VersChaine(), "200000");
  EXPECT_EQ(Pile[1]->VersChaine(), "3");
  EXPECT_NE(F->BitBtnFactorielle->cursor().shape(), Qt::WaitCursor);
  // The window works on.
  Tape("Empiler 7 +");
  EXPECT_EQ(F->Memo1->Text(), "200 007");
}

// The keys that give their failures a message of their own let an abandon
// through: the push of the typed number stays, the stack has not dropped and
// no Bezout window shows. Without its constant, the conversion keeps its own
// message.
TEST_F(Polonaise, AbandonDesTouchesAMessagePropre) {
  // What p1 must hold after "Pgcd" and "Ppcm": the sequence builds 10^40000 in p0, then the key
  // pushes the typed 7 above it. "Conv" starts from a result, so it pushes nothing and p1 stays 0.
  const std::string dix40000 = "1" + std::string(40000, '0');
  const struct {
    const char* Avant;
    const char* Touche;
    std::string P1;
    int32_t Etat;  // before the key and after its abandon
  } cas[] = {
      {"1 Empiler 40000 E 7", "Pgcd", dix40000, TFichePolonaise::EtatSaisie},
      {"1 Empiler 40000 E 7", "Ppcm", dix40000, TFichePolonaise::EtatSaisie},
      {"100000 Empiler 50000", "C(n,p)", "100000", TFichePolonaise::EtatSaisie},
      // A product long enough to poll: 10^20000 by the factor to 5018 decimals.
      {"[dec=5000] [ok] [rd] 1 Empiler 20000 E", "Conv", "0", TFichePolonaise::EtatResultat},
  };
  for (const auto& c : cas) {
    Reinitialise();
    Tape(c.Avant);
    // Fatal: if the preparation didn't reach the intended state, the abandon would be tested on
    // something else.
    ASSERT_EQ(F->Etat, c.Etat) << c.Touche;
    // A calculation lets pending events through at most every 25 ms or so:
    // after this wait, its first pass delivers the press.
    QTest::qWait(50);
    PosteClic(F->BitBtnAbandonCalcul);
    Touche(c.Touche);
    EXPECT_EQ(Erreurs(), std::vector<std::string>{"Abandon du calcul."}) << c.Touche;
    EXPECT_EQ(F->Etat, c.Etat) << c.Touche;
    EXPECT_EQ(Pile[1]->VersChaine(), c.P1) << c.Touche;
    // The comparison gives a count of 1 or 0, so the vector holds the conversion window for "Conv"
    // and is empty for the other keys. That window is asked before the product starts, hence
    // recorded although the calculation is abandoned.
    EXPECT_EQ(FenetresMontrees(), std::vector<QWidget*>(c.Touche == std::string("Conv"), FicheConversion))
        << c.Touche;
  }
  Reinitialise();
  // The constant is taken away for one conversion only and put back before the check, so that
  // whatever comes next finds it again.
  TMultiPrec* constante = std::exchange(MPRadVersDegre, nullptr);
  Tape("[ok] [rd] 2 Conv");
  MPRadVersDegre = constante;
  EXPECT_EQ(Erreurs(), std::vector<std::string>{"Calcul de conversion impossible."});
}

// Closing during a calculation abandons it without a report; the window
// closes once it has unwound, the files written.
TEST_F(Polonaise, FermetureEnCoursDeCalcul) {
  Tape("2 Empiler 3000");
  // Posted, not sent: the window receives it while "Part" is calculating, not before the key is
  // clicked.
  QCoreApplication::postEvent(F, new QCloseEvent);
  Touche("Part");
  // Unlike the abandon button, which reports "Abandon du calcul.", closing shows no box. The
  // pushed 3000 stays over the 2.
  EXPECT_TRUE(Erreurs().empty());
  EXPECT_EQ(Pile[0]->VersChaine(), "3000");
  EXPECT_EQ(Pile[1]->VersChaine(), "2");
  // The key has returned but the program hasn't ended yet: the closing itself waits in the queue
  // for the processEvents below, so the window doesn't disappear under a running calculation.
  EXPECT_FALSE(ApplicationTerminee());
  QCoreApplication::processEvents();
  EXPECT_FALSE(F->isVisible());
  EXPECT_TRUE(ApplicationTerminee());
  EXPECT_TRUE(QFile::exists(QString::fromStdString(CheminTravail("MPMemoires.mem"))));
}
