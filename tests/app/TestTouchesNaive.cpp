// The keys of the algebraic window: entry, "=", function keys, their states,
// messages and secondary windows, driven as sequences of real key clicks.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest/QTest>

#include <algorithm>
#include <fstream>
#include <map>
#include <utility>

#include "Editeur.h"
#include "FenetresCalcul.h"
#include "MPExpression.h"
#include "UnitBezout.h"
#include "UnitConversion.h"
#include "UnitDiviseurs.h"

namespace {

// Decimal digits of pi from the reference data: "3" then the decimals.
const std::string& DecimalesPi() {
  static const std::string d = [] {
    std::ifstream f(NUMERELLE_TEST_DATA "/constantes/pi_10000.txt");
    std::string t;
    f >> t;
    return t.substr(2, 200);
  }();
  return d;
}

// pi / k (k a small integer) rounded to n decimals, grouped; by long division
// of the reference digits.
std::string PiSur(int k, int n) {
  const std::string chiffres = "3" + DecimalesPi();
  std::string q;
  int reste = 0;
  for (char c : chiffres) {
    reste = reste * 10 + (c - '0');
    q += static_cast<char>('0' + reste / k);
    reste %= k;
  }
  // q holds the digits of pi / k with one integer digit.
  std::string ent = q.substr(0, 1), dec = q.substr(1, static_cast<size_t>(n));
  std::string tout = ent + dec;
  if (q[1 + static_cast<size_t>(n)] >= '5') {
    for (size_t i = tout.size(); i-- > 0;) {
      if (tout[i] == '9') { tout[i] = '0'; continue; }
      ++tout[i];
      break;
    }
  }
  std::string s = tout.substr(0, 1) + "," + tout.substr(1);
  while (s.back() == '0') s.pop_back();
  if (s.back() == ',') s.pop_back();
  return Groupe(s);
}

// One key and what follows it: the editor's text (null: not checked), the one
// error message shown (null: none), the state (-1: not checked).
struct TEtape {
  const char* Touche;
  const char* Editeur;
  const char* Message = nullptr;
  int Etat = -1;
};

struct TCas {
  const char* Nom;
  std::vector<TEtape> Etapes;
};

void PrintTo(const TCas& c, std::ostream* os) { *os << c.Nom; }

class ToucheNaive : public FenetresCalcul {
protected:
  void SetUp() override {
    FenetresCalcul::SetUp();
    DemarreBibliotheque();
    ASSERT_TRUE(CopieConstantes());
    ChargeConstantes();
    DefinitCrochetModal([this](const TDemandeModale& d) {
      if (d.Genre == TGenreModal::Fenetre && d.Fenetre == static_cast<QWidget*>(FicheConversion)) {
        Demandes.push_back(d);
        FicheConversion->Sens = SensConversion;
        return ReponseConversion;
      }
      return Repond(d);
    });
    Demandes.clear();
  }
  void TearDown() override {
    FenetresCalcul::TearDown();
    TermineBibliotheque();
  }

  static bool CopieConstantes() {
    QDir().mkpath("Data");
    for (const char* f : {"Pi_10000.CMP", "e_10000.CMP", "Ln2_10000.CMP", "Ln10_10000.CMP",
                          "RadVersDegre_10000.CMP", "DegreVersRad_10000.CMP"}) {
      if (!QFile::copy(QString(NUMERELLE_SOURCE_DIR "/Data/") + f, QString("Data/") + f))
        return false;
    }
    return true;
  }

  static QWidget* Bouton(const std::string& t) {
    static const std::map<std::string, const char*> noms = {
        {",", "ButtonPoint"}, {"pi", "BitBtnPi"}, {"+", "BitBtnplus"}, {"-", "BitBtnMoins"},
        {"*", "BitBtnMult"}, {"/", "BitBtnDiv"}, {"**", "BitBtnPuiss"}, {"%", "BitBtnQuotient"},
        {"mod", "BitBtnmodulo"}, {"pgcd", "BitBtnpgcd"}, {"ppcm", "BitBtnppcm"},
        {"cnp", "BitBtnComb"}, {"E", "ColorBtn1"}, {"(", "BOuvPar"}, {")", "BFermPar"},
        {"=", "BEgal"}, {"CE", "BClearEdit"}, {"C", "BClearTotal"}, {"Arrondi", "BitBtnArr"},
        {"sqr", "BitBtnCarre"}, {"rac", "BitBtnRac"}, {"ln", "BitBtnLn"}, {"exp", "BitBtnexp"},
        {"sin", "BitBtnSin"}, {"cos", "BitBtnCos"}, {"tan", "BitBtnTan"}, {"atan", "BitBtnAtan"},
        {"asin", "ASin"}, {"acos", "BitBtnACos"}, {"inv", "BitBtnInversex"},
        {"fact", "BitBtnFactorielle"}, {"part", "BitBtnPart"}, {"abs", "BitBtn1"},
        {"ent", "BitBtn2"}, {"frac", "BitBtn3"}, {"conv", "BitBtnConversion"},
        {"premiers", "BitBtn5"}, {"opp", "BitBtnChSigne"}};
    if (t.size() == 1 && t[0] >= '0' && t[0] <= '9')
      return FicheNaive->findChild<QWidget*>(QString("Button") + t[0]);
    const auto it = noms.find(t);
    return it == noms.end() ? nullptr : FicheNaive->findChild<QWidget*>(it->second);
  }

  static void Clique(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

  // A key, or an option: "dec:N" the number of decimals, "hyp" and "deg"
  // the option controls, "bezout" the menu item, "d>r" "r>d" "conv0" the
  // conversion dialog's answer for the next conversion key.
  void Joue(const std::string& t) {
    if (t.rfind("dec:", 0) == 0) {
      FicheNaive->CBDecimales->setEditText(QString::fromStdString(t.substr(4)));
    } else if (t == "hyp") {
      Clique(FicheNaive->CBHyperbolique);
    } else if (t == "deg") {
      Clique(FicheNaive->RBdegre);
    } else if (t == "bezout") {
      FicheNaive->PgcdAfficherlescoefficientsdeBezout1->trigger();
    } else if (t == "d>r" || t == "r>d" || t == "conv0") {
      SensConversion = t == "d>r" ? 1 : 0;
      ReponseConversion = t == "conv0" ? mrCancel : mrOk;
    } else {
      QWidget* b = Bouton(t);
      ASSERT_NE(b, nullptr) << t;
      Clique(b);
    }
  }

  // "{pi50}" and the like stand for digits of pi.
  static std::string Attendu(const char* s) {
    const std::string t = s;
    if (t == "{pi50}") return PiSur(1, 50);
    if (t == "{pi59}") return PiSur(1, 59);
    if (t == "{pi/2}") return PiSur(2, 50);
    if (t == "{pi/60}") return PiSur(60, 50);
    return t;
  }

  void JoueSequence(const std::vector<TEtape>& etapes) {
    int n = 0;
    for (const TEtape& e : etapes) {
      ++n;
      Demandes.clear();
      Joue(e.Touche);
      const std::string ou = "key " + std::to_string(n) + " \"" + e.Touche + "\"";
      if (e.Editeur) {
        EXPECT_EQ(Editeur(), Attendu(e.Editeur)) << ou;
      }
      std::vector<std::string> attendus;
      if (e.Message) attendus.push_back(e.Message);
      EXPECT_EQ(Messages(), attendus) << ou;
      if (e.Etat >= 0) {
        EXPECT_EQ(FicheNaive->Etat, e.Etat) << ou;
      }
    }
  }

  static std::string Editeur() { return FicheNaive->Memo1->Text(); }

  // "( 100000 )" typed.
  void CentMilleEntreParentheses() {
    JoueSequence({{"(", "("}, {"1", "1"}, {"0", "10"}, {"0", "100"}, {"0", "1000"},
                  {"0", "10000"}, {"0", "100000"}, {")", ")"}});
  }

  // The expression "( 100000 ) facto", its factorial abandoned at the key:
  // the next "=" computes it again.
  void FactorielleAbandonnee() {
    CentMilleEntreParentheses();
    QTimer::singleShot(0, FicheNaive, [] { Clique(FicheNaive->BitBtnAbandonCalcul); });
    JoueSequence({{"fact", ")", "Abandon du calcul.", 7}});
  }

  std::vector<QWidget*> FenetresMontrees() const {
    std::vector<QWidget*> f;
    for (const auto& d : Demandes)
      if (d.Genre == TGenreModal::Fenetre) f.push_back(d.Fenetre);
    return f;
  }

  std::vector<std::string> Atomes() const {
    std::vector<std::string> a;
    const TMPExpression& e = *FicheNaive->Expression;
    for (int32_t i = 0; i < e.Count(); ++i) {
      if (const TMultiPrec* v = e.ValeurAtome(i)) {
        a.push_back(v->VersChaine());
      } else {
        std::string t;
        e.TexteAtome(i, t);
        a.push_back(t);
      }
    }
    return a;
  }

  int SensConversion = 0;
  int ReponseConversion = mrOk;
};

const char* const Eval = "Expression incorrecte: Evaluation impossible.";
const char* const Vide = "Expression numérique incorrecte ou chaîne vide.";

const TCas TableSequences[] = {
    {"SommeSuivieDUneAutre",
     {{"1", "1", nullptr, 5}, {"2", "12", nullptr, 5}, {"+", "", nullptr, 3}, {"3", "3"},
      {"=", "15", nullptr, 4}, {"+", "", nullptr, 3}, {"1", "1"}, {"=", "16", nullptr, 4}}},
    {"ChiffreOuParentheseApresEgal",
     {{"1", "1"}, {"+", ""}, {"2", "2"}, {"=", "3"}, {"4", "4", nullptr, 5}, {"=", "4"},
      {"(", "(", nullptr, 7}, {"5", "5"}, {")", ")", nullptr, 7}, {"=", "5"}, {"*", ""},
      {"2", "2"}, {"=", "10"}}},
    {"Parentheses",
     {{"(", "("}, {"2", "2"}, {"+", ""}, {"3", "3"}, {")", ")"}, {"*", ""}, {"4", "4"},
      {"=", "20"}}},
    {"TiersEtDeuxTiers",
     {{"1", "1"}, {"/", ""}, {"3", "3"}, {"=", "0,333 333 333 333 333 333 333 333 333 333 333 333 333 333 333 333 33"},
      {"1", "1"}, {"/", ""}, {"3", "3"}, {"+", ""}, {"1", "1"}, {"/", ""}, {"3", "3"},
      {"=", "0,666 666 666 666 666 666 666 666 666 666 666 666 666 666 666 666 666 666 666 66"}}},
    {"PuissanceExacte",
     {{"2", "2"}, {"**", ""}, {"1", "1"}, {"0", "10"}, {"0", "100"},
      {"=", "1 267 650 600 228 229 401 496 703 205 376"}}},
    {"EgalApresOperateur",
     {{"5", "5"}, {"+", ""}, {"=", "", Eval, 3}, {"2", "2"}, {"=", "2", nullptr, 4}}},
    {"OperateurApresCE",
     {{"5", "5"}, {"CE", "", nullptr, 5}, {"+", "", "Expression incorrecte ou chaîne vide.", 5},
      {"3", "3"}, {"=", "3"}}},
    {"ParentheseApresCE",
     {{"5", "5"}, {"CE", ""}, {"(", "", "Erreur dans l'ajout d'une valeur.", 5}, {"7", "7"},
      {"=", "7"}}},
    {"DeuxOperateursDeSuite", {{"2", "2"}, {"+", ""}, {"*", ""}, {"3", "3"}, {"=", "3", Eval, 4}}},
    {"PiAvecLesDecimalesAffichees",
     {{"pi", "{pi50}", nullptr, 5}, {"+", ""}, {"0", "0"}, {"=", "{pi50}"}}},
    {"ArrondiApresSaisie", {{"7", "7"}, {"=", "7"}, {"5", "5"}, {"Arrondi", "7", nullptr, 5}}},
    {"EchecPuisOperateurPuisChiffre",
     {{"1", "1"}, {"/", ""}, {"0", "0"}, {"=", "0", Eval, 4}, {"+", "", nullptr, 3}, {"2", "2"},
      {"=", "2", Eval, 4}, {"3", "3"}, {"=", "3"}}},
    {"OperateursEntiersEtExposant",
     {{"1", "1"}, {"7", "17"}, {"%", ""}, {"5", "5"}, {"=", "3"}, {"1", "1"}, {"7", "17"},
      {"mod", ""}, {"5", "5"}, {"=", "2"}, {"4", "4"}, {"ppcm", ""}, {"6", "6"}, {"=", "12"},
      {"5", "5"}, {"cnp", ""}, {"2", "2"}, {"=", "10"}, {"2", "2"}, {"E", ""}, {"3", "3"},
      {"=", "2 000"}, {"1", "1"}, {",", "1,"}, {"5", "1,5"}, {"-", ""}, {"4", "4"},
      {"=", "-2,5"}}},
    {"EffacementTotal",
     {{"2", "2"}, {"+", ""}, {"C", "", nullptr, 10}, {"3", "3"}, {"=", "3"}}},

    // Function keys.
    {"RacinePuisEgal", {{"9", "9"}, {"rac", "3", nullptr, 6}, {"=", "3", nullptr, 4}}},
    {"CarreDuNombreTape", {{"2", "2"}, {"+", ""}, {"3", "3"}, {"sqr", "9"}, {"=", "11"}}},
    {"CarreDuGroupe",
     {{"(", "("}, {"2", "2"}, {"+", ""}, {"3", "3"}, {")", ")"}, {"sqr", "25", nullptr, 6},
      {"=", "25"}}},
    {"FonctionSansNombre",
     {{"5", "5"}, {"+", ""}, {"sqr", "", Vide, 3}, {"C", ""}, {"5", "5"}, {"CE", ""},
      {"rac", "", Vide, 5}}},
    {"FonctionDuResultat",
     {{"4", "4"}, {"=", "4"}, {"rac", "2"}, {"=", "2"}, {"opp", "-2"}, {"sqr", "4"},
      {"=", "4"}}},
    {"Factorielles",
     {{"5", "5"}, {"fact", "120", nullptr, 6}, {"=", "120"}, {"2", "2"}, {",", "2,"},
      {"5", "2,5"},
      {"fact", "2,5", "Tentative de calcul d'une factorielle de nombre non naturel.", 5},
      {"dec:0", nullptr}, {"C", ""}, {"2", "2"}, {",", "2,"}, {"5", "2,5"}, {"fact", "6"}}},
    {"Partitions",
     {{"3", "3"}, {"part", "5"}, {"=", "5"}, {"1", "1"}, {"opp", "-1"},
      {"part", "-1", "-1 n'est pas un entier positif ou est un entier trop grand.", 6},
      {"C", ""}, {"2", "2"}, {",", "2,"}, {"5", "2,5"},
      {"part", "2,5", "2,5 n'est pas un entier positif ou est un entier trop grand.", 5}}},
    {"ValeurAbsolueEntiereFractionnaire",
     {{"2", "2"}, {",", "2,"}, {"2", "2,2"}, {"5", "2,25"}, {"opp", "-2,25"},
      {"frac", "-0,25"}, {"=", "-0,25"}, {"7", "7"}, {",", "7,"}, {"5", "7,5"},
      {"opp", "-7,5"}, {"ent", "-8"}, {"abs", "8"}, {"inv", "0,125"}, {"=", "0,125"}}},
    {"LogarithmeEtExponentielle",
     {{"1", "1"}, {"exp", "2,718 281 828 459 045 235 360 287 471 352 662 497 757 247 093 699 96"},
      {"ln", "1"}}},
    {"TrigonometrieEnDegres",
     {{"deg", nullptr}, {"3", "3"}, {"0", "30"}, {"sin", "0,5"}, {"C", ""}, {"6", "6"},
      {"0", "60"}, {"cos", "0,5"}, {"C", ""}, {"4", "4"}, {"5", "45"}, {"tan", "1"},
      {"atan", "45"}, {"C", ""}, {"1", "1"}, {"asin", "90"}, {"C", ""}, {"0", "0"},
      {"acos", "90"}}},
    {"TrigonometrieEnRadians", {{"0", "0"}, {"acos", "{pi/2}"}}},
    // "=" then shows the number that the conversion showed.
    {"ConversionDegresVersRadians",
     {{"d>r", nullptr}, {"1", "1"}, {"8", "18"}, {"0", "180"}, {"conv", "{pi50}", nullptr, 6},
      {"=", "{pi50}", nullptr, 4}}},
    // 180 sqrt(2) / pi.
    {"ConversionDUneRacinePuisEgal",
     {{"r>d", nullptr}, {"2", "2"}, {"rac", nullptr},
      {"conv", "81,028 468 454 139 546 259 967 927 190 606 652 439 811 673 495 969 86", nullptr, 6},
      {"=", "81,028 468 454 139 546 259 967 927 190 606 652 439 811 673 495 969 86", nullptr, 4}}},
    // The key converts the editor's pi, rounded to 50 decimals: 180 + 2.39e-49.
    {"ConversionRadiansVersDegres",
     {{"r>d", nullptr}, {"pi", "{pi50}"},
      {"conv", "180,000 000 000 000 000 000 000 000 000 000 000 000 000 000 000 000 24"}}},
    {"ConversionAnnulee",
     {{"conv0", nullptr}, {"5", "5"}, {"conv", "5", nullptr, 6}, {"=", "5"}}},
    {"ConversionDuGroupe",
     {{"d>r", nullptr}, {"(", "("}, {"1", "1"}, {"8", "18"}, {"0", "180"}, {")", ")"},
      {"conv", "{pi50}"}}},
    {"ConversionApresUneFonction",
     {{"d>r", nullptr}, {"9", "9"}, {"rac", "3"}, {"conv", "{pi/60}"}}},
    {"FacteursPremiersDeZero",
     {{"0", "0"},
      {"premiers", "0", "Erreur: Le nombre doit être un entier strictement positif.", 5}}},
};

class SequenceNaive : public ToucheNaive, public ::testing::WithParamInterface<TCas> {};

}  // namespace

// Each sequence of keys, with the editor, the message and the state after
// each key.
TEST_P(SequenceNaive, Touches) { JoueSequence(GetParam().Etapes); }

INSTANTIATE_TEST_SUITE_P(Table, SequenceNaive, ::testing::ValuesIn(TableSequences),
                         [](const ::testing::TestParamInfo<TCas>& i) { return i.param.Nom; });

namespace {
using ToucheNaiveF = ToucheNaive;
}

// A parenthesis or a digit in the initial state ignores the editor's text.
TEST_F(ToucheNaiveF, EtatInitialIgnoreLEditeur) {
  FicheNaive->Memo1->SetText("5");
  ASSERT_EQ(FicheNaive->Etat, TFicheNaive::etInitial);
  JoueSequence({{"(", "("}, {"2", "2"}, {")", ")"}, {"=", "2"}});
  FicheNaive->Memo1->SetText("5");
  FicheNaive->BitBtnClearClick();
  FicheNaive->Memo1->SetText("5");
  JoueSequence({{"7", "7", nullptr, 5}, {"=", "7"}});
}

// The expression after "=" is the result alone; a failure empties it.
TEST_F(ToucheNaiveF, ExpressionApresEgal) {
  JoueSequence({{"1", "1"}, {"2", "12"}, {"+", ""}, {"3", "3"}});
  EXPECT_EQ(Atomes(), (std::vector<std::string>{"12", "+"}));
  JoueSequence({{"=", "15"}});
  EXPECT_EQ(Atomes(), (std::vector<std::string>{"15"}));
  JoueSequence({{"pi", nullptr}, {"+", ""}});
  ASSERT_EQ(FicheNaive->Expression->Count(), 2);
  EXPECT_EQ(FicheNaive->Expression->ValeurAtome(0)->NbGroupesDecimaux * 9, 54);  // 50 decimals
  EXPECT_EQ(Atomes()[0], "3," + DecimalesPi().substr(0, 49) + "1");
  JoueSequence({{"=", "", Eval}});
  EXPECT_TRUE(Atomes().empty());
  // A function key after "=" works on the result without a new number.
  JoueSequence({{"4", "4"}, {"=", "4"}, {"sqr", "16"}});
  EXPECT_EQ(Atomes(), (std::vector<std::string>{"4", "sqr"}));
}

// With "Trigo hyperbolique" the six keys append and apply the hyperbolic
// functions.
TEST_F(ToucheNaiveF, Hyperbolique) {
  struct {
    const char* Nombre;
    const char* Touche;
    const char* Atome;
    const char* Debut;  // first digits of the value
  } cas[] = {
      {"1", "sin", "sinH", "1,175 201 193 643 801 4"},
      {"1", "cos", "cosH", "1,543 080 634 815 243 7"},
      {"1", "tan", "tanH", "0,761 594 155 955 764 8"},
      {"0,5", "atan", "atanH", "0,549 306 144 334 054 8"},
      {"1", "asin", "asinH", "0,881 373 587 019 543"},
      {"2", "acos", "acosH", "1,316 957 896 924 816 7"},
  };
  Joue("hyp");
  for (const auto& c : cas) {
    Joue("C");
    for (const char ch : std::string(c.Nombre)) Joue(std::string(1, ch));
    Joue(c.Touche);
    EXPECT_EQ(Editeur().rfind(c.Debut, 0), 0u) << c.Touche << ": " << Editeur();
    EXPECT_EQ(Atomes(), (std::vector<std::string>{c.Nombre, c.Atome}));
    EXPECT_TRUE(Messages().empty());
  }
}

// "Fact. prem." fills the factorisation window and shows it.
TEST_F(ToucheNaiveF, FacteursPremiers) {
  JoueSequence({{"3", "3"}, {"6", "36"}, {"0", "360"}, {"premiers", "360", nullptr, 6}});
  EXPECT_EQ(FenetresMontrees(), (std::vector<QWidget*>{FicheDiviseurs}));
  TFicheDiviseurs& f = *FicheDiviseurs;
  ASSERT_EQ(f.RowCount(), 4);
  const char* attendu[3][2] = {{"2", "3"}, {"3", "2"}, {"5", "1"}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(f.Cells(0, i + 1), attendu[i][0]);
    EXPECT_EQ(f.Cells(1, i + 1), attendu[i][1]);
  }
  EXPECT_EQ(f.Cells(0, 0), "Facteur premier");
  EXPECT_EQ(f.LMDEdit1->text(), "96");
  EXPECT_EQ(Atomes(), (std::vector<std::string>{"360"}));
}

// The totient field and its copy hold the whole grouped text, longer than a
// default single-line field's 32 767 characters: 2^100000 has the totient
// 2^99999 (40 137 characters).
TEST_F(ToucheNaiveF, IndicatriceLongue) {
  const std::string attendu = Groupe(PuissanceDeDeux(99999));
  ASSERT_EQ(attendu.size(), 40137u);
  for (const char* t : {"2", "**", "1", "0", "0", "0", "0", "0", "=", "premiers"}) Joue(t);
  EXPECT_TRUE(Messages().empty());
  TFicheDiviseurs& f = *FicheDiviseurs;
  ASSERT_EQ(f.RowCount(), 2);
  EXPECT_EQ(f.Cells(0, 1), "2");
  EXPECT_EQ(f.Cells(1, 1), "100000");
  EXPECT_TRUE(MemeTexteLong(f.LMDEdit1->text().toStdString(), attendu));
  VidePressePapier();
  Clique(f.Button3);
  EXPECT_TRUE(MemeTexteLong(LitPressePapier(), attendu));
}

// The Bezout window follows "=" when the root operation is "pgcd" and the
// option is on.
TEST_F(ToucheNaiveF, FenetreDeBezout) {
  ASSERT_TRUE(FicheNaive->PgcdAfficherlescoefficientsdeBezout1->isChecked());
  JoueSequence({{"1", "1"}, {"2", "12"}, {"pgcd", ""}, {"1", "1"}, {"8", "18"}, {"=", "6"}});
  ASSERT_EQ(FenetresMontrees(), (std::vector<QWidget*>{FicheBezout}));
  const TMPExpression& e = *FicheNaive->Expression;
  EXPECT_EQ(Texte(e.PgcdA), "12");
  EXPECT_EQ(Texte(e.PgcdB), "18");
  TMultiPrec ap, bq, s;
  ap.Multiplie(e.PgcdA, e.BezoutP);
  bq.Multiplie(e.PgcdB, e.BezoutQ);
  s.Ajoute(ap, bq);
  EXPECT_EQ(Texte(s), "6");
  const QStringList lignes = FicheBezout->Memo1->toPlainText().split('\n');
  ASSERT_EQ(lignes.size(), 6);
  EXPECT_EQ(lignes[0], "(a = 12 )");
  EXPECT_EQ(lignes[1], "(b = 18 )");
  EXPECT_EQ(lignes[2], "(Pgcd (a,b) = 6 )");
  EXPECT_EQ(lignes[4].toStdString(), "  p = " + e.BezoutP.VersChaineGroupee());
  EXPECT_EQ(e.EtatPgcd, -1);

  // Option off: nothing; on again: only a root "pgcd" shows the window.
  Joue("bezout");
  JoueSequence({{"1", "1"}, {"2", "12"}, {"pgcd", ""}, {"1", "1"}, {"8", "18"}, {"=", "6"}});
  EXPECT_TRUE(FenetresMontrees().empty());
  Joue("bezout");
  JoueSequence({{"2", "2"}, {"+", ""}, {"3", "3"}, {"=", "5"}});
  EXPECT_TRUE(FenetresMontrees().empty());
  JoueSequence({{"(", "("}, {"1", "1"}, {"2", "12"}, {"pgcd", ""}, {"1", "1"}, {"8", "18"},
                {")", ")"}, {"=", "6"}});
  EXPECT_EQ(FenetresMontrees(), (std::vector<QWidget*>{FicheBezout}));
  JoueSequence({{"1", "1"}, {"2", "12"}, {"pgcd", ""}, {"1", "1"}, {"8", "18"}, {"+", ""},
                {"1", "1"}, {"=", "7"}});
  EXPECT_TRUE(FenetresMontrees().empty());
}

// The conversion enters the expression as the editor shows it: in place of
// the operand, or after a closing parenthesis in place of the whole
// expression; the next operator continues from it.
TEST_F(ToucheNaiveF, ConversionDansLExpression) {
  auto sansEspaces = [](std::string t) {
    t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
    return t;
  };
  JoueSequence({{"d>r", nullptr}, {"1", "1"}, {"8", "18"}, {"0", "180"}, {"conv", "{pi50}"}});
  EXPECT_EQ(Atomes(), std::vector<std::string>{sansEspaces(PiSur(1, 50))});
  JoueSequence({{"C", ""}, {"9", "9"}, {"rac", "3"}, {"conv", "{pi/60}"}});
  EXPECT_EQ(Atomes(), std::vector<std::string>{sansEspaces(PiSur(60, 50))});
  JoueSequence({{"=", "{pi/60}"}});
  // 1 + (180): the whole expression, now 1 + pi, then times 2.
  JoueSequence({{"C", ""}, {"1", "1"}, {"+", ""}, {"(", "("}, {"1", "1"}, {"8", "18"},
                {"0", "180"}, {")", ")"},
                {"conv", "4,141 592 653 589 793 238 462 643 383 279 502 884 197 169 399 375 11"},
                {"*", ""}, {"2", "2"},
                {"=", "8,283 185 307 179 586 476 925 286 766 559 005 768 394 338 798 750 22"}});
}

// An abandoned calculation: "Abandon du calcul" from a function key, the one
// message of "=" from the evaluation; keys that arrive meanwhile are refused
// and the window stays usable.
TEST_F(ToucheNaiveF, AbandonDUneFactorielle) {
  CentMilleEntreParentheses();
  bool pendant = false;
  auto abandonne = [&] {
    QTimer::singleShot(0, FicheNaive, [&] {
      pendant = FicheNaive->CalculsEnCours() > 0;
      Clique(FicheNaive->Button7);
      FicheNaive->ToucheChiffre(8);
      FicheNaive->BitBtnClearClick();
      FicheNaive->BEgalClick();
      Clique(FicheNaive->BitBtnAbandonCalcul);
    });
  };
  abandonne();
  JoueSequence({{"fact", ")", "Abandon du calcul.", 7}});
  EXPECT_TRUE(pendant);
  EXPECT_EQ(Atomes(), (std::vector<std::string>{"(", "100000", ")", "facto"}));

  pendant = false;
  abandonne();
  JoueSequence({{"=", ")", Eval, 4}});
  EXPECT_TRUE(pendant);
  EXPECT_TRUE(Atomes().empty());
  EXPECT_EQ(FicheNaive->focusWidget(), FicheNaive->Memo1);
  for (QWidget* w : {static_cast<QWidget*>(FicheNaive->BEgal), FicheNaive->Memo1->viewport()})
    EXPECT_NE(w->cursor().shape(), Qt::WaitCursor);

  JoueSequence({{"2", "2"}, {"+", ""}, {"3", "3"}, {"=", "5"}, {"fact", "120"}});
}

// The conversion lets an abandon through, the number it was given kept;
// without its constant it keeps its own message.
TEST_F(ToucheNaiveF, AbandonDUneConversion) {
  // A product long enough to poll: 10^20000 (the result of "=") by the factor
  // to 5018 decimals.
  JoueSequence({{"dec:5000", nullptr}, {"r>d", nullptr}, {"1", "1"}, {"E", nullptr}, {"2", nullptr},
                {"0", nullptr}, {"0", nullptr}, {"0", nullptr}, {"0", nullptr}, {"=", nullptr}});
  const std::string avant = Editeur();
  const std::vector<std::string> atomes = Atomes();
  const int etat = FicheNaive->Etat;
  ASSERT_EQ(avant.size(), 20001u + 6666u);  // grouped by three
  // A calculation lets pending events through at most every 25 ms or so:
  // after this wait, its first pass fires the timer.
  QTest::qWait(50);
  QTimer::singleShot(0, FicheNaive, [] { Clique(FicheNaive->BitBtnAbandonCalcul); });
  JoueSequence({{"conv", nullptr, "Abandon du calcul.", etat}});
  EXPECT_EQ(Editeur(), avant);
  EXPECT_EQ(Atomes(), atomes);
  TMultiPrec* constante = std::exchange(MPRadVersDegre, nullptr);
  JoueSequence({{"C", ""}, {"3", "3"}, {"conv", "3", "Calcul de conversion impossible.", 5}});
  MPRadVersDegre = constante;
}

// Closing the window in the middle of a calculation abandons it without a
// message; the window closes once the calculation has unwound.
TEST_F(ToucheNaiveF, FermetureEnCoursDeCalcul) {
  FactorielleAbandonnee();
  QTimer::singleShot(0, FicheNaive, [] { FicheNaive->close(); });
  JoueSequence({{"=", ")"}});
  EXPECT_TRUE(Atomes().empty());
  EXPECT_TRUE(FicheNaive->isVisible());
  EXPECT_FALSE(ApplicationTerminee());
  QCoreApplication::processEvents();
  EXPECT_FALSE(FicheNaive->isVisible());
  EXPECT_TRUE(ApplicationTerminee());
  EXPECT_TRUE(QFile::exists("MPParam.par"));
}

// The same close during a function key.
TEST_F(ToucheNaiveF, FermetureEnCoursDeFonction) {
  CentMilleEntreParentheses();
  QTimer::singleShot(0, FicheNaive, [] { FicheNaive->close(); });
  JoueSequence({{"fact", ")", nullptr, 7}});
  QCoreApplication::processEvents();
  EXPECT_FALSE(FicheNaive->isVisible());
  EXPECT_TRUE(ApplicationTerminee());
}
