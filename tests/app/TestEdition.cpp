// Editing of the calculator editors: Backspace, the delete-last key and its
// auto-repeat, the change flag, and the keyboard of both windows.
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>

#include "Editeur.h"
#include "FenetresCalcul.h"

namespace {

const char* const MessageNombre = "Expression numérique incorrecte ou chaîne vide.";

class Edition : public FenetresCalcul {
protected:
  // The caret placed at the end of the editor's text, as the End key does.
  static void CurseurALaFin(TEditeur* e) { QTest::keyClick(e, Qt::Key_End); }

  // Types the characters into the window's focused control ("\b" Backspace,
  // "\r" Enter).
  static void Tape(QWidget* Fenetre, const std::string& Texte) {
    for (char c : Texte) {
      QWidget* w = Fenetre->focusWidget() ? Fenetre->focusWidget() : Fenetre;
      if (c == '\b') QTest::keyClick(w, Qt::Key_Backspace);
      else if (c == '\r') QTest::keyClick(w, Qt::Key_Return);
      else QTest::keyClick(w, c);
    }
  }
  // Clicks the key of each character instead.
  static void Clique(QWidget* Fenetre, const std::string& Texte) {
    for (char c : Texte) {
      std::string nom;
      switch (c) {
        case ',': nom = "ButtonPoint"; break;
        case '+': nom = "BitBtnplus"; break;
        case '-': nom = "BitBtnMoins"; break;
        case '*': nom = "BitBtnMult"; break;
        case '/': nom = "BitBtnDiv"; break;
        case '\r': nom = "BitBtnEnter"; break;
        case '(': nom = "BOuvPar"; break;
        case ')': nom = "BFermPar"; break;
        case '=': nom = "BEgal"; break;
        default: nom = std::string("Button") + c; break;
      }
      auto* b = Fenetre->findChild<QPushButton*>(QString::fromStdString(nom));
      ASSERT_NE(b, nullptr) << nom << " in " << Texte;
      QTest::mouseClick(b, Qt::LeftButton);
    }
  }
};

// What a string of characters leaves: the editor, the window's number (p0,
// or the algebraic ValeurCourante) and p1; null where it is not checked.
struct CasClavier {
  const char* Tape;
  const char* Editeur;
  const char* P0;
  const char* P1;
  bool AvecTouches = true;  // the same by clicking the keys (no Backspace key)
};

// One third with 50 decimals, grouped by three.
std::string UnTiers() {
  std::string s = "0,";
  for (int i = 0; i < 50; ++i) {
    if (i > 0 && i % 3 == 0) s += ' ';
    s += '3';
  }
  return s;
}

}  // namespace

// Backspace with the caret at the end removes the character before it; the
// window's number is read from what is left.
TEST_F(Edition, RetourArriereEnFinDeTexte) {
  FicheNaive->Memo1->SetText("12,5");
  CurseurALaFin(FicheNaive->Memo1);
  QTest::keyClick(FicheNaive->Memo1, Qt::Key_Backspace);
  EXPECT_EQ(FicheNaive->Memo1->Text(), "12,");
  EXPECT_EQ(FicheNaive->Memo1->SelStart(), 3);
  EXPECT_EQ(Texte(FicheNaive->ValeurCourante), "12");

  PasseEnPolonaise();
  FichePolonaise->Memo1->SetText("12,5");
  CurseurALaFin(FichePolonaise->Memo1);
  QTest::keyClick(FichePolonaise->Memo1, Qt::Key_Backspace);
  EXPECT_EQ(FichePolonaise->Memo1->Text(), "12,");
  EXPECT_EQ(FichePolonaise->Memo1->SelStart(), 3);
  EXPECT_EQ(Texte(*Pile[0]), "12");
  EXPECT_TRUE(Messages().empty());
}

// In the middle of the text the caret stays where the character stood.
TEST_F(Edition, RetourArriereAuMilieu) {
  FicheNaive->Memo1->SetText("1 234");
  FicheNaive->Memo1->SetSelStart(3);
  QTest::keyClick(FicheNaive->Memo1, Qt::Key_Backspace);
  EXPECT_EQ(FicheNaive->Memo1->Text(), "1 34");
  EXPECT_EQ(FicheNaive->Memo1->SelStart(), 2);
  EXPECT_EQ(Texte(FicheNaive->ValeurCourante), "134");
}

// With the caret at 0 (where writing the editor leaves it) nothing goes, but
// the number is read again from the text.
TEST_F(Edition, RetourArriereAuDebut) {
  FicheNaive->ValeurCourante.AffecteChaine("3");
  FicheNaive->Memo1->SetText("7");
  QTest::keyClick(FicheNaive->Memo1, Qt::Key_Backspace);
  EXPECT_EQ(FicheNaive->Memo1->Text(), "7");
  EXPECT_EQ(Texte(FicheNaive->ValeurCourante), "7");

  PasseEnPolonaise();
  Pile[0]->AffecteChaine("3");
  FichePolonaise->Memo1->SetText("7");
  QTest::keyClick(FichePolonaise->Memo1, Qt::Key_Backspace);
  EXPECT_EQ(FichePolonaise->Memo1->Text(), "7");
  EXPECT_EQ(Texte(*Pile[0]), "7");
  EXPECT_TRUE(Messages().empty());
}

// A shortened text that is not a number: an error in the algebraic window
// (the editor keeps its text), silence in the reverse Polish window (p0 is
// left at zero by the failed parse).
TEST_F(Edition, RetourArriereSurUnTexteQuiNestPasUnNombre) {
  FicheNaive->Memo1->SetText("(");
  QTest::keyClick(FicheNaive->Memo1, Qt::Key_Backspace);
  EXPECT_EQ(Messages(), std::vector<std::string>{MessageNombre});
  EXPECT_EQ(FicheNaive->Memo1->Text(), "(");

  FicheNaive->Memo1->SetText("-5");
  CurseurALaFin(FicheNaive->Memo1);
  QTest::keyClick(FicheNaive->Memo1, Qt::Key_Backspace);
  EXPECT_EQ(Messages().size(), 2u);
  EXPECT_EQ(FicheNaive->Memo1->Text(), "-5");

  // The last character gone: an empty editor leaves the number as it was.
  FicheNaive->ValeurCourante.AffecteChaine("4");
  FicheNaive->Memo1->SetText("9");
  CurseurALaFin(FicheNaive->Memo1);
  QTest::keyClick(FicheNaive->Memo1, Qt::Key_Backspace);
  EXPECT_EQ(FicheNaive->Memo1->Text(), "");
  EXPECT_EQ(Texte(FicheNaive->ValeurCourante), "4");

  PasseEnPolonaise();
  Demandes.clear();
  const std::pair<const char*, const char*> cas[] = {{"-5", "-"}, {"9", ""}};
  for (const auto& [avant, apres] : cas) {
    Pile[0]->AffecteChaine("4");
    FichePolonaise->Memo1->SetText(avant);
    CurseurALaFin(FichePolonaise->Memo1);
    QTest::keyClick(FichePolonaise->Memo1, Qt::Key_Backspace);
    EXPECT_EQ(FichePolonaise->Memo1->Text(), apres);
    EXPECT_EQ(Pile[0]->Count(), 0) << avant;
  }
  EXPECT_TRUE(Messages().empty());
}

// The delete-last key's routine on a table of texts, in both windows.
TEST_F(Edition, EffaceDernier) {
  struct Cas {
    const char* Avant;
    const char* ApresNaive;
    const char* ValeurNaive;
    const char* ApresPolonaise;
    const char* ValeurPolonaise;
  };
  const Cas cas[] = {
      {"0,123 4", "0,123", "0,123", "0,123", "0,123"},
      {"1 234", "1 23", "123", "1 23", "123"},
      {"-5", "-", "0", "-5", "0"},
      {"7", "", "0", "", "0"},
      {"", "", "0", "", "0"},
      {"12 ", "12", "12", "12", "12"},
  };
  for (const Cas& c : cas) {
    FicheNaive->ValeurCourante.AffecteChaine("99");
    FicheNaive->Memo1->SetText(c.Avant);
    FicheNaive->EffaceDernier();
    EXPECT_EQ(FicheNaive->Memo1->Text(), c.ApresNaive) << c.Avant;
    EXPECT_EQ(Texte(FicheNaive->ValeurCourante), c.ValeurNaive) << c.Avant;
    EXPECT_EQ(FicheNaive->EditeurValide, *c.ApresNaive != 0) << c.Avant;

    Pile[0]->AffecteChaine("99");
    FichePolonaise->Memo1->SetText(c.Avant);
    FichePolonaise->EffaceDernier();
    EXPECT_EQ(FichePolonaise->Memo1->Text(), c.ApresPolonaise) << c.Avant;
    EXPECT_EQ(Texte(*Pile[0]), c.ValeurPolonaise) << c.Avant;
    EXPECT_EQ(FichePolonaise->EditeurValide, *c.ApresPolonaise != 0) << c.Avant;
  }
  EXPECT_TRUE(Messages().empty());
}

// A short click removes exactly one character and leaves the focus in the
// editor.
TEST_F(Edition, ClicSurEffaceDernier) {
  FicheNaive->Memo1->SetText("123");
  FicheNaive->BEgal->setFocus();
  QTest::mouseClick(FicheNaive->BitBtnFlG, Qt::LeftButton);
  QTest::qWait(250);
  EXPECT_EQ(FicheNaive->Memo1->Text(), "12");
  EXPECT_EQ(FicheNaive->focusWidget(), FicheNaive->Memo1);
  QTest::qWait(200);
  EXPECT_EQ(FicheNaive->Memo1->Text(), "12");
}

// Held down, the key removes one character about every 150 ms and stops at
// the release.
TEST_F(Edition, EffaceDernierMaintenu) {
  const std::string depart = "12345678901234567890";
  FicheNaive->Memo1->SetText(depart);
  QElapsedTimer horloge;
  horloge.start();
  qint64 relache = -1;
  QTest::mousePress(FicheNaive->BitBtnFlG, Qt::LeftButton);
  QTimer::singleShot(800, FicheNaive, [&] {
    QTest::mouseRelease(FicheNaive->BitBtnFlG, Qt::LeftButton);
    relache = horloge.elapsed();
  });
  // The whole repeat loop runs inside one of these calls.
  while (relache < 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  const qint64 fin = horloge.elapsed();
  const auto effaces = static_cast<qint64>(depart.size() - FicheNaive->Memo1->Text().size());
  EXPECT_GE(effaces, 3);
  EXPECT_LE(effaces, fin / 150 + 1);
  EXPECT_EQ(FicheNaive->Memo1->Text(), depart.substr(0, depart.size() - effaces));
  // The turn that saw the release was the last one.
  EXPECT_LE(fin - relache, 400);
  const std::string reste = FicheNaive->Memo1->Text();
  QTest::qWait(350);
  EXPECT_EQ(FicheNaive->Memo1->Text(), reste);
}

// Held on a short text, the key empties the editor and goes on turning
// until the release.
TEST_F(Edition, EffaceDernierMaintenuJusquAuVide) {
  PasseEnPolonaise();
  FichePolonaise->Memo1->SetText("123 456");
  QElapsedTimer horloge;
  horloge.start();
  qint64 relache = -1;
  QTest::mousePress(FichePolonaise->BitBtnFlG, Qt::LeftButton);
  QTimer::singleShot(1300, FichePolonaise, [&] {
    QTest::mouseRelease(FichePolonaise->BitBtnFlG, Qt::LeftButton);
    relache = horloge.elapsed();
  });
  while (relache < 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  EXPECT_EQ(FichePolonaise->Memo1->Text(), "");
  EXPECT_FALSE(FichePolonaise->EditeurValide);
  EXPECT_EQ(Pile[0]->Count(), 0);
}

// Closing the window while the key is held: the loop stops though the
// release never comes, and the program ends with its files written.
TEST_F(Edition, FermetureDuranteLaRepetition) {
  FicheNaive->Memo1->SetText("12345678901234567890");
  bool ferme = false;
  bool secours = false;
  QTest::mousePress(FicheNaive->BitBtnFlG, Qt::LeftButton);
  QTimer::singleShot(350, FicheNaive, [&] {
    FicheNaive->close();
    ferme = true;
  });
  QTimer::singleShot(3000, FicheNaive, [&] {
    secours = true;
    FicheNaive->ArretRepetition = true;
  });
  while (!ferme) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  QCoreApplication::processEvents();
  EXPECT_FALSE(secours);
  EXPECT_TRUE(ApplicationTerminee());
  EXPECT_FALSE(FicheNaive->isVisible());
  EXPECT_TRUE(QFile::exists(QString::fromStdString(CheminTravail("MPParam.par"))));
  EXPECT_TRUE(QFile::exists(QString::fromStdString(CheminTravail("MPMemoires.mem"))));
  const std::string reste = FicheNaive->Memo1->Text();
  EXPECT_LT(reste.size(), 20u);
  QTest::qWait(300);
  EXPECT_EQ(FicheNaive->Memo1->Text(), reste);
  QTest::mouseRelease(FicheNaive->BitBtnFlG, Qt::LeftButton);
}

// The flag follows the editor's text, except when the editor is cleared.
TEST_F(Edition, EditeurValide) {
  for (TEditeur* e : {FicheNaive->Memo1, FichePolonaise->Memo1}) {
    bool& valide = e == FicheNaive->Memo1 ? FicheNaive->EditeurValide : FichePolonaise->EditeurValide;
    e->SetText("1");
    EXPECT_TRUE(valide);
    e->Clear();
    EXPECT_TRUE(valide);
    e->SetText("");
    EXPECT_FALSE(valide);
    e->SetText("(");
    EXPECT_TRUE(valide);
  }
  // "CE" after a typed number empties the editor and leaves the flag true.
  FicheNaive->Memo1->SetText("");
  Tape(FicheNaive, "12");
  QTest::mouseClick(FicheNaive->BClearEdit, Qt::LeftButton);
  EXPECT_EQ(FicheNaive->Memo1->Text(), "");
  EXPECT_TRUE(FicheNaive->EditeurValide);
}

// Characters that map to nothing are dropped all the same, and the focus goes
// to the editor; the combo's text cannot be typed.
TEST_F(Edition, CaracteresSansEffet) {
  FicheNaive->Memo1->SetText("12");
  FicheNaive->Etat = 5;
  for (QWidget* w : {static_cast<QWidget*>(FicheNaive->Memo1),
                     static_cast<QWidget*>(FicheNaive->Button7),
                     static_cast<QWidget*>(FicheNaive->CBDecimales)}) {
    w->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), ".Ea x");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(FicheNaive->focusWidget(), FicheNaive->Memo1);
  }
  EXPECT_EQ(FicheNaive->Memo1->Text(), "12");
  EXPECT_EQ(FicheNaive->CBDecimales->currentText(), "50");
  EXPECT_EQ(FicheNaive->Etat, 5);

  PasseEnPolonaise();
  FichePolonaise->Memo1->SetText("3");
  Pile[0]->AffecteChaine("8");
  FichePolonaise->Etat = 1;
  QTest::keyClicks(FichePolonaise->Memo1, "(=).E");
  EXPECT_EQ(FichePolonaise->Memo1->Text(), "3");
  EXPECT_EQ(FichePolonaise->Etat, 1);
  EXPECT_EQ(Texte(*Pile[0]), "8");
  EXPECT_EQ(Texte(*Pile[1]), "0");
  EXPECT_TRUE(Messages().empty());
}

// Tab and Delete keep their meaning in the focused control; Delete changes
// the text without reading the number again.
TEST_F(Edition, TabulationEtSuppression) {
  FicheNaive->ValeurCourante.AffecteChaine("5");
  FicheNaive->Memo1->SetText("123");
  FicheNaive->Memo1->setFocus();
  QTest::keyClick(FicheNaive->Memo1, Qt::Key_Delete);
  EXPECT_EQ(FicheNaive->Memo1->Text(), "23");
  EXPECT_EQ(Texte(FicheNaive->ValeurCourante), "5");
  QTest::keyClick(FicheNaive->Memo1, Qt::Key_Delete);
  QTest::keyClick(FicheNaive->Memo1, Qt::Key_Delete);
  EXPECT_EQ(FicheNaive->Memo1->Text(), "");
  EXPECT_FALSE(FicheNaive->EditeurValide);
  QTest::keyClick(FicheNaive->Memo1, Qt::Key_Tab);
  EXPECT_NE(FicheNaive->focusWidget(), FicheNaive->Memo1);
}

// A mode switch while the key is held hides the window: its loop stops, and
// the hidden editor loses no more characters.
TEST_F(Edition, ChangementDeModeDurantLaRepetition) {
  FicheNaive->Memo1->SetText("12345678901234567890");
  bool change = false;
  bool secours = false;
  QTest::mousePress(FicheNaive->BitBtnFlG, Qt::LeftButton);
  QTimer::singleShot(350, FicheNaive, [&] {
    FicheNaive->Notationpolonaiseinverse1->trigger();
    change = true;
  });
  QTimer::singleShot(3000, FicheNaive, [&] {
    secours = true;
    FicheNaive->ArretRepetition = true;
  });
  while (!change) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  QCoreApplication::processEvents();
  EXPECT_FALSE(secours);
  EXPECT_TRUE(FichePolonaise->isVisible());
  const std::string reste = FicheNaive->Memo1->Text();
  EXPECT_LT(reste.size(), 20u);
  QTest::qWait(300);
  EXPECT_EQ(FicheNaive->Memo1->Text(), reste);
  QTest::mouseRelease(FicheNaive->BitBtnFlG, Qt::LeftButton);
}

// A calculation run while the key is held (a key typed meanwhile): the
// release that comes during it still ends the repeat, which deletes no more.
TEST_F(Edition, RelacheDurantUnCalcul) {
  PasseEnPolonaise();
  FichePolonaise->Memo1->SetText("30000000");
  FichePolonaise->Etat = 1;
  bool calcule = false;
  bool secours = false;
  QTest::mousePress(FichePolonaise->BitBtnFlG, Qt::LeftButton);
  QTimer::singleShot(60, FichePolonaise, [&] {
    QTimer::singleShot(100, FichePolonaise,
                       [] { QTest::mouseRelease(FichePolonaise->BitBtnFlG, Qt::LeftButton); });
    QTimer::singleShot(400, FichePolonaise,
                       [] { QTest::mouseClick(FichePolonaise->BitBtnAbandonCalcul, Qt::LeftButton); });
    Protege([] { FichePolonaise->ToucheFonction(20); });  // 3000000!
    calcule = true;
  });
  QTimer::singleShot(3000, FichePolonaise, [&] {
    secours = true;
    FichePolonaise->ArretRepetition = true;
  });
  while (!calcule) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  EXPECT_FALSE(secours);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Abandon du calcul."});
  EXPECT_EQ(FichePolonaise->Memo1->Text(), "3000000");
  EXPECT_FALSE(FichePolonaise->BitBtnFlG->isDown());
}

// The reverse Polish keyboard does what the keys do.
TEST_F(Edition, ClavierPolonais) {
  const std::string tiers = UnTiers();
  const CasClavier cas[] = {
      {"2\r3", "3", "2", "0"},
      {"12,5\r", "12,5", "12,5", "0"},
      {"5\r3+", "8", "8", "0"},
      {"7\r2-", "5", "5", "0"},
      {"9-", "-9", "-9", "0"},
      {"6\r4*", "24", "24", "0"},
      {"1\r4/", "0,25", "0,25", "0"},
      {"1\r3/", tiers.c_str(), nullptr, "0"},
      {"2\r3\r+", "5", "5", "0"},
      {"1,,2", "1,,2", "0", "0"},
      {"4\r\r", "4", "4", "4"},
      // Backspace with the caret at 0 reads p0 from the typed 3 (the pushed 5
      // is lost), and "+" then pushes the typed 3 on top of it.
      {"5\r3\b+", "6", "6", "0", false},
      {"12\b", "12", "12", "0", false},
  };
  PasseEnPolonaise();
  for (int passe = 0; passe < 2; ++passe) {
    for (const CasClavier& c : cas) {
      if (passe == 1 && !c.AvecTouches) continue;
      for (TMultiPrec* p : Pile) p->Create();
      FichePolonaise->Memo1->SetText("");
      FichePolonaise->Etat = 10;
      FichePolonaise->Memo1->setFocus();
      if (passe == 0) Tape(FichePolonaise, c.Tape);
      else Clique(FichePolonaise, c.Tape);
      const std::string quoi = std::string(passe == 0 ? "typed " : "keys ") + c.Tape;
      EXPECT_EQ(FichePolonaise->Memo1->Text(), c.Editeur) << quoi;
      if (c.P0) {
        EXPECT_EQ(Texte(*Pile[0]), c.P0) << quoi;
      }
      EXPECT_EQ(Texte(*Pile[1]), c.P1) << quoi;
      EXPECT_EQ(FichePolonaise->focusWidget(), FichePolonaise->Memo1) << quoi;
    }
  }
  EXPECT_TRUE(Messages().empty());
}

// Digits typed while the decimals combo has the focus go to the editor.
TEST_F(Edition, ChiffresDepuisLaListeDesDecimales) {
  PasseEnPolonaise();
  FichePolonaise->CBDecimales->setFocus();
  Tape(FichePolonaise, "4");
  EXPECT_EQ(FichePolonaise->focusWidget(), FichePolonaise->Memo1);
  FichePolonaise->CBDecimales->setFocus();
  Tape(FichePolonaise, "2,");
  EXPECT_EQ(FichePolonaise->Memo1->Text(), "42,");
  EXPECT_EQ(FichePolonaise->CBDecimales->currentText(), "50");
  EXPECT_EQ(Parametres.NbDecimales, 50);
}

// A key routine that fails from the keyboard: its message, the character
// dropped all the same.
TEST_F(Edition, EchecDepuisLeClavier) {
  PasseEnPolonaise();
  FichePolonaise->Memo1->SetText("");
  Tape(FichePolonaise, "\r");
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"' ' n'est pas une expression numérique correcte."});
  EXPECT_EQ(FichePolonaise->Memo1->Text(), "");
}

// The algebraic keyboard does what the keys do.
TEST_F(Edition, ClavierAlgebrique) {
  const std::string tiers = UnTiers();
  const CasClavier cas[] = {
      {"12+3=", "15", "15", nullptr},
      {"12+3=+1=", "16", "16", nullptr},
      {"(2+3)*4=", "20", "20", nullptr},
      {"7-2*3=", "1", "1", nullptr},
      {"8/2/2=", "2", "2", nullptr},
      {"1/3=", tiers.c_str(), nullptr, nullptr},
      {"1,5*2=", "3", "3", nullptr},
      {"2+3=7", "7", "5", nullptr},
      {"(", "(", "0", nullptr},
      {"2*(", "(", "0", nullptr},
      {"4\r", "4", "0", nullptr, false},
      {"12\b", "12", "12", nullptr, false},
      {"9+\b", "", "0", nullptr, false},
  };
  for (int passe = 0; passe < 2; ++passe) {
    for (const CasClavier& c : cas) {
      if (passe == 1 && !c.AvecTouches) continue;
      FicheNaive->BitBtnClearClick();
      FicheNaive->ValeurCourante.Create();
      if (passe == 0) Tape(FicheNaive, c.Tape);
      else Clique(FicheNaive, c.Tape);
      const std::string quoi = std::string(passe == 0 ? "typed " : "keys ") + c.Tape;
      EXPECT_EQ(FicheNaive->Memo1->Text(), c.Editeur) << quoi;
      if (c.P0) {
        EXPECT_EQ(Texte(FicheNaive->ValeurCourante), c.P0) << quoi;
      }
      EXPECT_EQ(FicheNaive->focusWidget(), FicheNaive->Memo1) << quoi;
    }
  }
  EXPECT_TRUE(Messages().empty());
}

// Digits typed while the decimals list has the focus go to the editor; a
// routine that fails from the keyboard shows its message.
TEST_F(Edition, ClavierAlgebriqueDepuisLaListeEtEchec) {
  FicheNaive->CBDecimales->setFocus();
  Tape(FicheNaive, "7");
  FicheNaive->CBDecimales->setFocus();
  Tape(FicheNaive, "5");
  EXPECT_EQ(FicheNaive->Memo1->Text(), "75");
  EXPECT_EQ(FicheNaive->CBDecimales->currentText(), "50");
  EXPECT_EQ(FicheNaive->focusWidget(), FicheNaive->Memo1);
  Tape(FicheNaive, "+=");
  EXPECT_EQ(Messages(), std::vector<std::string>{"Expression incorrecte: Evaluation impossible."});
}

// Space works the focused key, check box or radio button, and types nothing
// into the editor; the delete-last key pressed from the keyboard deletes
// nothing.
TEST_F(Edition, EspaceSurLeControleQuiALeFocus) {
  struct {
    bool Polonaise;
    const char* Controle;
    const char* Editeur;  // after the Space
    std::function<bool()> Effet;
  } cas[] = {
      {false, "Button5", "5", [] { return FicheNaive->Etat == 5; }},
      {false, "ChBNonArrondi", "12", [] { return !Parametres.ArrondiMinimum; }},
      {false, "RBdegre", "12", [] { return Parametres.UniteAngle == 1; }},
      {false, "CBHyperbolique", "12", [] { return Parametres.TrigoHyperbolique; }},
      {false, "BitBtnFlG", "12", [] { return true; }},
      {false, "Memo1", "12", [] { return true; }},
      {true, "BitBtnEnter", "12", [] { return FichePolonaise->Etat == 2 && Texte(*Pile[0]) == "12"; }},
      {true, "BitBtnClear", "", [] { return true; }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Controle);
    if (c.Polonaise && !FichePolonaise->isVisible()) PasseEnPolonaise();
    TFicheCalcul* fiche = c.Polonaise ? static_cast<TFicheCalcul*>(FichePolonaise) : FicheNaive;
    TEditeur* memo = c.Polonaise ? FichePolonaise->Memo1 : FicheNaive->Memo1;
    FicheNaive->ChBNonArrondi->setChecked(true);
    FicheNaive->RBradian->setChecked(true);
    FicheNaive->CBHyperbolique->setChecked(false);
    Parametres = TParametres();
    memo->SetText("12");
    if (c.Polonaise) FichePolonaise->Etat = 1;
    else FicheNaive->Etat = 10;
    auto* w = fiche->findChild<QWidget*>(c.Controle);
    ASSERT_NE(w, nullptr);
    fiche->activateWindow();
    w->setFocus();
    ASSERT_TRUE(w->hasFocus());
    QTest::keyClick(w, Qt::Key_Space);
    EXPECT_EQ(memo->Text(), c.Editeur);
    EXPECT_TRUE(c.Effet());
  }
  EXPECT_TRUE(Messages().empty());
}

namespace {

// The items of the context menu that a right click on `w` opens (accelerator
// marks and shortcuts left out), whether the menu has the font of menus, and
// the menu closed again.
struct TMenuContextuel {
  std::vector<std::string> Articles;
  bool PoliceDesMenus = false;
};

TMenuContextuel MenuContextuel(QWidget* w) {
  TMenuContextuel m;
  bool lu = false;
  auto lit = [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (lu || !menu) return;
    lu = true;
    for (QAction* a : menu->actions())
      m.Articles.push_back(a->text().section('\t', 0, 0).remove('&').toStdString());
    m.PoliceDesMenus = menu->font() == QApplication::font(menu);
    menu->close();
  };
  QTimer::singleShot(0, w, lit);  // a menu shown with its own loop
  const QPoint p(5, 5);
  QContextMenuEvent e(QContextMenuEvent::Mouse, p, w->mapToGlobal(p));
  QApplication::sendEvent(w, &e);
  lit();  // a menu that pops up and returns
  QCoreApplication::processEvents();
  return m;
}

}  // namespace

// The text fields' context menus are in French and in the font of menus,
// not in the editor's large font.
TEST_F(Edition, MenusContextuelsEnFrancais) {
  const std::vector<std::string> edition = {"Annuler", "Rétablir", "", "Couper", "Copier",
                                            "Coller", "Supprimer", "", "Tout sélectionner"};
  FicheNaive->Memo1->SetText("12");
  for (QWidget* w : {FicheNaive->Memo1->viewport(), static_cast<QWidget*>(FicheNaive->CBDecimales->lineEdit())}) {
    const TMenuContextuel m = MenuContextuel(w);
    EXPECT_EQ(m.Articles, edition) << w->objectName().toStdString();
    EXPECT_TRUE(m.PoliceDesMenus);
  }
  const TMenuContextuel barre = MenuContextuel(FicheNaive->Memo1->verticalScrollBar());
  EXPECT_EQ(barre.Articles,
            (std::vector<std::string>{"Défiler jusqu'ici", "", "Haut", "Bas", "", "Page précédente",
                                      "Page suivante", "", "Défiler vers le haut",
                                      "Défiler vers le bas"}));
  EXPECT_TRUE(barre.PoliceDesMenus);
}
