// The memory window and the four memory keys of the calculator windows.
#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest/QTest>

#include <sstream>
#include <utility>

#include "Editeur.h"
#include "FenetresCalcul.h"

namespace {

class Memoire : public FenetresCalcul {
protected:
  void SetUp() override {
    FenetresCalcul::SetUp();
    Parametres.NbDecimales = 2;
    for (int i = 1; i <= 10; ++i) Memoires[i]->AffecteChaine(std::to_string(i) + ",5");
  }
  // The reverse Polish window showing p0 = x after an operation.
  void ResultatPolonais(const char* x) {
    PasseEnPolonaise();
    Pile[0]->AffecteChaine(x);
    FichePolonaise->Memo1->SetText(Pile[0]->VersChaineArrondie(Parametres.NbDecimales));
    FichePolonaise->Etat = 3;
  }
  static void Clique(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  // The pop-up menu of a button or edit of the window.
  static void MenuContextuel(QWidget* w) {
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(w, &e);
  }
  std::vector<std::string> Registres() const {
    std::vector<std::string> r;
    for (int i = 1; i <= 10; ++i) r.push_back(Texte(*Memoires[i]));
    return r;
  }
  std::vector<std::string> Initiaux() const {
    std::vector<std::string> r;
    for (int i = 1; i <= 10; ++i) r.push_back(std::to_string(i) + ",5");
    return r;
  }
};

}  // namespace

// Storing keeps the decimals shown: with 2 decimals p0 = 1.23456 becomes 1.23
// in register 3 once "OK" commits it.
TEST_F(Memoire, StockageAvecLesDecimalesAffichees) {
  ResultatPolonais("1,23456");
  ActionsMemoire = [](TFicheVersMem& f) {
    EXPECT_EQ(f.windowTitle().toStdString(),
              "Cliquez sur le numéro choisi pour mettre dans cette mémoire le contenu de p0");
    EXPECT_EQ(f.BtnQuitAbandon->toolTip().toStdString(), "Quitter sans mettre en mémoire l'éditeur");
    EXPECT_EQ(f.BtnQuitAbandon->text(), "Abandon");
    EXPECT_TRUE(f.ButtonOK->isVisible());
    for (int i = 1; i <= 10; ++i) {
      EXPECT_EQ(TFicheVersMem::Couleur(f.Editions[i]), TFicheVersMem::Noir);
      EXPECT_EQ(f.Editions[i]->text().toStdString(), std::to_string(i) + ",5");
      EXPECT_TRUE(f.Editions[i]->isReadOnly());
    }
    Clique(f.Button3);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.Edit3->text(), "1,23");
    EXPECT_EQ(TFicheVersMem::Couleur(f.Edit3), TFicheVersMem::Rouge);
    EXPECT_EQ(TFicheVersMem::Couleur(f.Edit4), TFicheVersMem::Noir);
    EXPECT_EQ(Texte(*Memoires[3]), "3,5");  // not before "OK"
    Clique(f.ButtonOK);
  };
  Clique(FichePolonaise->BitBtnCplus);
  EXPECT_EQ(OuverturesMemoire, 1);
  EXPECT_FALSE(LaisseeOuverte);
  auto attendu = Initiaux();
  attendu[2] = "1,23";
  EXPECT_EQ(Registres(), attendu);
  EXPECT_EQ(Texte(*Pile[0]), "1,23456");
  EXPECT_EQ(FichePolonaise->Etat, 3);
  EXPECT_EQ(FichePolonaise->focusWidget(), FichePolonaise->Memo1);
  EXPECT_TRUE(Messages().empty());
}

// "Abandon" after storing into several registers changes none.
TEST_F(Memoire, AbandonNeChangeRien) {
  ResultatPolonais("7");
  ActionsMemoire = [](TFicheVersMem& f) {
    Clique(f.Button2);
    Clique(f.Button5);
    EXPECT_EQ(f.Edit5->text(), "7");
    Clique(f.BtnQuitAbandon);
  };
  Clique(FichePolonaise->BitBtnCplus);
  EXPECT_FALSE(LaisseeOuverte);
  EXPECT_EQ(Registres(), Initiaux());
}

// "OK" commits what the user did to a register and nothing else: a store or
// a clear ("e": "Effacer la mémoire N°", "s": a click on the register's
// button); registers left alone keep every digit, those that show as "0" too.
TEST_F(Memoire, ValidationSelonLesActions) {
  const struct {
    const char* Actions;
    std::vector<std::pair<int, const char*>> Changes;
  } cas[] = {
      {"", {}},
      {"s6", {{6, "7"}}},
      {"e4", {{4, "0"}}},
      {"e4 s4", {{4, "7"}}},
      {"s4 e4", {{4, "0"}}},
      {"e6 s2", {{6, "0"}, {2, "7"}}},
  };
  ResultatPolonais("7");
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Actions);
    for (int i = 1; i <= 10; ++i) Memoires[i]->AffecteChaine(Initiaux()[i - 1]);
    Memoires[4]->AffecteChaine("0,001");
    Memoires[6]->AffecteChaine("-1,234567");
    auto attendu = Registres();
    for (const auto& [n, v] : c.Changes) attendu[n - 1] = v;
    ActionsMemoire = [&c](TFicheVersMem& f) {
      EXPECT_EQ(f.Edit4->text(), "0");
      EXPECT_EQ(f.Edit6->text(), "-1,23");
      std::istringstream in(c.Actions);
      std::string a;
      while (in >> a) {
        const int n = std::stoi(a.substr(1));
        if (a[0] == 's') {
          Clique(f.Boutons[n]);
        } else {
          MenuContextuel(f.Editions[n]);
          f.Effacerlammoire1->trigger();
          f.PopupMenu1->hide();
        }
      }
      Clique(f.ButtonOK);
    };
    Clique(FichePolonaise->BitBtnCplus);
    EXPECT_FALSE(LaisseeOuverte);
    EXPECT_EQ(Registres(), attendu);
  }
}

// On the real keys: 0.004 and -0.0000123 stored at 50
// decimals keep every digit through a store of 7 into another register at 2
// decimals, where they show as "0", and through an "OK" without a store.
TEST_F(Memoire, RegistresQuiMontrentZero) {
  PasseEnPolonaise();
  TFichePolonaise* F = FichePolonaise;
  auto tape = [F](const std::string& s) {
    for (char c : s)
      Clique(F->findChild<QWidget*>(c == ',' ? QString("ButtonPoint") : QString("Button") + c));
  };
  int registre = 0;
  std::vector<std::string> montres;
  ActionsMemoire = [&](TFicheVersMem& f) {
    montres = {f.Edit2->text().toStdString(), f.Edit3->text().toStdString()};
    if (registre) Clique(f.Boutons[registre]);
    Clique(f.ButtonOK);
  };
  F->CBDecimales->setEditText("50");
  tape("0,004");
  registre = 2;
  Clique(F->BitBtnCplus);
  tape("0,0000123");
  Clique(F->BitBtnChSigne);
  registre = 3;
  Clique(F->BitBtnCplus);
  EXPECT_EQ(Texte(*Memoires[3]), "-0,0000123");
  F->CBDecimales->setEditText("2");
  tape("7");
  registre = 5;
  Clique(F->BitBtnCplus);
  EXPECT_EQ(montres, (std::vector<std::string>{"0", "0"}));
  registre = 0;
  Clique(F->BitBtnCplus);
  F->CBDecimales->setEditText("50");
  EXPECT_EQ(OuverturesMemoire, 4);
  EXPECT_FALSE(LaisseeOuverte);
  EXPECT_EQ(Texte(*Memoires[2]), "0,004");
  EXPECT_EQ(Texte(*Memoires[3]), "-0,0000123");
  EXPECT_EQ(Texte(*Memoires[5]), "7");
  EXPECT_TRUE(Messages().empty());
}

// The fields show the whole text of a register longer than a default
// single-line field's 32 767 characters, at the opening (2^100000, 40 137
// characters) and after a store (2^99999).
TEST_F(Memoire, RegistresLongs) {
  const std::string p100000 = PuissanceDeDeux(100000), p99999 = PuissanceDeDeux(99999);
  ASSERT_EQ(Groupe(p100000).size(), 40137u);
  Memoires[8]->AffecteChaine(p100000);
  ResultatPolonais(p99999.c_str());
  ActionsMemoire = [&](TFicheVersMem& f) {
    EXPECT_TRUE(MemeTexteLong(f.Edit8->text().toStdString(), Groupe(p100000)));
    Clique(f.Button9);
    EXPECT_TRUE(MemeTexteLong(f.Edit9->text().toStdString(), Groupe(p99999)));
    Clique(f.ButtonOK);
  };
  Clique(FichePolonaise->BitBtnCplus);
  EXPECT_FALSE(LaisseeOuverte);
  EXPECT_TRUE(MemeTexteLong(Texte(*Memoires[8]), p100000));
  EXPECT_TRUE(MemeTexteLong(Texte(*Memoires[9]), p99999));
}

// "Effacer tout" in store mode: ten red "0", nothing committed until "OK"; a
// "No" changes nothing.
TEST_F(Memoire, EffacerToutEnStockage) {
  ResultatPolonais("7");
  ReponseConfirmation = mrNo;
  ActionsMemoire = [this](TFicheVersMem& f) {
    Clique(f.ButtonEffaceTout);
    EXPECT_EQ(f.Edit1->text(), "1,5");
    EXPECT_EQ(TFicheVersMem::Couleur(f.Edit1), TFicheVersMem::Noir);
    ReponseConfirmation = mrYes;
    Clique(f.ButtonEffaceTout);
    EXPECT_TRUE(f.isVisible());
    for (int i = 1; i <= 10; ++i) {
      EXPECT_EQ(f.Editions[i]->text(), "0");
      EXPECT_EQ(TFicheVersMem::Couleur(f.Editions[i]), TFicheVersMem::Rouge);
    }
    EXPECT_EQ(Registres(), Initiaux());
    Clique(f.ButtonOK);
  };
  Clique(FichePolonaise->BitBtnCplus);
  EXPECT_EQ(Confirmations(),
            std::vector<std::string>(2, "Voulez-vous vraîment effacer toutes les mémoires ?"));
  EXPECT_EQ(BoutonsConfirmation, (std::vector<std::string>{"Oui", "Non"}));
  EXPECT_EQ(Registres(), std::vector<std::string>(10, "0"));
}

// In recall mode "Effacer tout" clears the ten registers at once and closes
// the window; nothing is recalled.
TEST_F(Memoire, EffacerToutEnRappel) {
  FicheNaive->Memo1->SetText("42");
  FicheNaive->Etat = 5;
  ActionsMemoire = [this](TFicheVersMem& f) {
    EXPECT_FALSE(f.ButtonOK->isVisible());
    Clique(f.ButtonEffaceTout);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(Registres(), std::vector<std::string>(10, "0"));
  };
  Clique(FicheNaive->BitBtnCMoins);
  EXPECT_FALSE(LaisseeOuverte);
  EXPECT_EQ(FicheNaive->Memo1->Text(), "42");
  EXPECT_EQ(Registres(), std::vector<std::string>(10, "0"));
}

// The pop-up menu names the register under the click; its copy puts the
// committed value with every digit on the clipboard, whatever is shown.
TEST_F(Memoire, MenuContextuelEtCopie) {
  Memoires[6]->AffecteChaine("1,23456789");
  ResultatPolonais("7");
  EcritPressePapier("rien");
  ActionsMemoire = [this](TFicheVersMem& f) {
    MenuContextuel(f.Button6);
    EXPECT_EQ(f.MemoireSelectionnee, 6);
    EXPECT_EQ(f.Effacerlammoire1->text().toStdString(), "Effacer la mémoire N°6");
    EXPECT_EQ(f.Copier1->text().toStdString(), "&Copier la mémoire N°6 dans le presse-papier");
    EXPECT_TRUE(f.PopupMenu1->isVisible());
    f.Effacerlammoire1->trigger();
    f.PopupMenu1->hide();
    EXPECT_EQ(f.Edit6->text(), "0");
    EXPECT_EQ(TFicheVersMem::Couleur(f.Edit6), TFicheVersMem::Noir);
    MenuContextuel(f.Edit6);
    f.Copier1->trigger();
    f.PopupMenu1->hide();
    EXPECT_EQ(LitPressePapier(), "1,234 567 89");
    Clique(f.Button6);  // stored, then copied: the committed value still
    MenuContextuel(f.Edit10);
    EXPECT_EQ(f.Copier1->text().toStdString(), "&Copier la mémoire N°10 dans le presse-papier");
    MenuContextuel(f.Edit6);
    f.Copier1->trigger();
    f.PopupMenu1->hide();
    EXPECT_EQ(LitPressePapier(), "1,234 567 89");
    Clique(f.BtnQuitAbandon);
  };
  Clique(FichePolonaise->BitBtnCplus);
  EXPECT_EQ(Texte(*Memoires[6]), "1,23456789");
}

// A store from the algebraic window reads the algebraic editor into p0 at the
// click of a register, even when the user then leaves with "Abandon".
TEST_F(Memoire, StockageDepuisLaFenetreAlgebrique) {
  Pile[0]->AffecteChaine("5");
  FicheNaive->Memo1->SetText("2 469,135");
  FicheNaive->Etat = 4;
  ActionsMemoire = [](TFicheVersMem& f) {
    EXPECT_EQ(f.windowTitle().toStdString(),
              "Cliquez sur le numéro choisi pour mettre dans cette mémoire le contenu de "
              "l'éditeur");
    EXPECT_EQ(f.BtnQuitAbandon->toolTip().toStdString(), "Quitter sans mettre en mémoire l'éditeur");
    Clique(f.Button1);
    EXPECT_EQ(f.Edit1->text(), "2 469,14");
    Clique(f.BtnQuitAbandon);
  };
  Clique(FicheNaive->BitBtnCplus);
  EXPECT_EQ(OuverturesMemoire, 1);
  EXPECT_EQ(Texte(*Pile[0]), "2469,135");
  EXPECT_EQ(Registres(), Initiaux());
  EXPECT_EQ(FicheNaive->Etat, 4);
  EXPECT_EQ(FicheNaive->focusWidget(), FicheNaive->Memo1);
}

// An algebraic editor text that does not parse: the parser's message, p0 and
// the register unchanged, the window still open.
TEST_F(Memoire, StockageAlgebriqueDUnTexteIncorrect) {
  Pile[0]->AffecteChaine("5");
  FicheNaive->Memo1->SetText("1,,2");
  FicheNaive->Etat = 5;
  ActionsMemoire = [this](TFicheVersMem& f) {
    Clique(f.Button2);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Expression numérique incorrecte ou chaîne vide."});
    EXPECT_EQ(f.Edit2->text(), "2,5");
    Clique(f.ButtonOK);
  };
  Clique(FicheNaive->BitBtnCplus);
  EXPECT_FALSE(LaisseeOuverte);
  EXPECT_EQ(Texte(*Pile[0]), "5");
  EXPECT_EQ(Registres(), Initiaux());
}

// The algebraic "Mem +" opens the window only when the editor holds a number:
// after "=", a typed or recalled number, or a function key.
TEST_F(Memoire, StockageAlgebriqueSelonLEtat) {
  ActionsMemoire = [](TFicheVersMem& f) { Clique(f.BtnQuitAbandon); };
  FicheNaive->Memo1->SetText("12");
  for (int etat : {3, 7, 10, 4, 5, 6}) {
    FicheNaive->Etat = etat;
    const int avant = OuverturesMemoire;
    Clique(FicheNaive->BitBtnCplus);
    EXPECT_EQ(OuverturesMemoire - avant, etat >= 4 && etat <= 6 ? 1 : 0) << etat;
    EXPECT_EQ(FicheNaive->Etat, etat);
  }
  FicheNaive->Memo1->SetText("");
  FicheNaive->Etat = 5;
  const int avant = OuverturesMemoire;
  Clique(FicheNaive->BitBtnCplus);
  EXPECT_EQ(OuverturesMemoire, avant);
}

// The algebraic recall shows the register with the decimals shown and counts
// as a typed number.
TEST_F(Memoire, RappelAlgebrique) {
  Memoires[2]->AffecteChaine("1,23456");
  FicheNaive->Etat = 3;
  ActionsMemoire = [](TFicheVersMem& f) {
    EXPECT_EQ(f.windowTitle().toStdString(),
              "Cliquez sur le numéro choisi pour rappeler cette mémoire dans l'éditeur");
    EXPECT_EQ(f.BtnQuitAbandon->toolTip().toStdString(), "Quitter sans rappeler la mémoire");
    EXPECT_FALSE(f.ButtonOK->isVisible());
    Clique(f.Button2);
  };
  Clique(FicheNaive->BitBtnCMoins);
  EXPECT_FALSE(LaisseeOuverte);
  EXPECT_EQ(FicheNaive->Memo1->Text(), "1,23");
  EXPECT_EQ(FicheNaive->Etat, 5);
  EXPECT_TRUE(FicheNaive->EditeurValide);
  EXPECT_EQ(FicheNaive->focusWidget(), FicheNaive->Memo1);
  EXPECT_EQ(Texte(*Memoires[2]), "1,23456");

  // "Abandon": nothing recalled.
  FicheNaive->Etat = 3;
  ActionsMemoire = [](TFicheVersMem& f) { Clique(f.BtnQuitAbandon); };
  Clique(FicheNaive->BitBtnCMoins);
  EXPECT_EQ(FicheNaive->Memo1->Text(), "1,23");
  EXPECT_EQ(FicheNaive->Etat, 3);
}

// The reverse Polish recall right after a result lifts p0 with every digit,
// not as its editor shows it rounded; then p0 takes the register exactly.
TEST_F(Memoire, RappelPolonais) {
  Memoires[7]->AffecteChaine("9,87654");
  ResultatPolonais("1,23456");
  Pile[1]->AffecteChaine("4");
  Pile[0]->ModeAngle = 1;
  ActionsMemoire = [](TFicheVersMem& f) {
    EXPECT_EQ(f.windowTitle().toStdString(),
              "Cliquez sur le numéro choisi pour rappeler cette mémoire dans p0");
    Clique(f.Button7);
  };
  Clique(FichePolonaise->BitBtnCMoins);
  EXPECT_EQ(Texte(*Pile[0]), "9,87654");
  EXPECT_EQ(Pile[0]->ModeAngle, 1);
  EXPECT_EQ(Texte(*Pile[1]), "1,23456");
  EXPECT_EQ(Texte(*Pile[2]), "4");
  EXPECT_EQ(FichePolonaise->Memo1->Text(), "9,88");
  EXPECT_EQ(FichePolonaise->Etat, 3);

  // "Abandon": the stack stays lifted, p0 and p1 both holding the editor's
  // number.
  FichePolonaise->Etat = 1;
  FichePolonaise->Memo1->SetText("6");
  ActionsMemoire = [](TFicheVersMem& f) { Clique(f.BtnQuitAbandon); };
  Clique(FichePolonaise->BitBtnCMoins);
  EXPECT_EQ(Texte(*Pile[0]), "6");
  EXPECT_EQ(Texte(*Pile[1]), "6");
  EXPECT_EQ(Texte(*Pile[2]), "1,23456");
  EXPECT_EQ(FichePolonaise->Etat, 1);

  // An editor that does not parse is ignored.
  FichePolonaise->Memo1->SetText("1,,2");
  Clique(FichePolonaise->BitBtnCMoins);
  EXPECT_EQ(Texte(*Pile[0]), "6");
  EXPECT_EQ(Texte(*Pile[1]), "6");
  EXPECT_EQ(FichePolonaise->Memo1->Text(), "1,,2");
  EXPECT_TRUE(Messages().empty());

  // A result that shows as "0" stays 0.004 in p0 and p1.
  ResultatPolonais("0,004");
  ASSERT_EQ(FichePolonaise->Memo1->Text(), "0");
  Clique(FichePolonaise->BitBtnCMoins);
  EXPECT_EQ(Texte(*Pile[0]), "0,004");
  EXPECT_EQ(Texte(*Pile[1]), "0,004");
  EXPECT_EQ(Texte(*Pile[2]), "6");
  EXPECT_EQ(FichePolonaise->Memo1->Text(), "0");
  EXPECT_EQ(FichePolonaise->Etat, 3);
}

// The reverse Polish "Mem +" while typing pushes the typed number first.
TEST_F(Memoire, StockagePolonaisPendantLaSaisie) {
  PasseEnPolonaise();
  Pile[0]->AffecteChaine("5");
  FichePolonaise->Memo1->SetText("12");
  FichePolonaise->Etat = 1;
  ActionsMemoire = [](TFicheVersMem& f) {
    Clique(f.Button1);
    Clique(f.ButtonOK);
  };
  Clique(FichePolonaise->BitBtnCplus);
  EXPECT_EQ(Texte(*Pile[0]), "12");
  EXPECT_EQ(Texte(*Pile[1]), "5");
  EXPECT_EQ(Texte(*Memoires[1]), "12");
  EXPECT_EQ(FichePolonaise->Memo1->Text(), "12");
  EXPECT_EQ(FichePolonaise->Etat, 3);

  // A text that does not parse: the stack lifted, no window, the message.
  FichePolonaise->Memo1->SetText("1,,2");
  FichePolonaise->Etat = 1;
  const int avant = OuverturesMemoire;
  Clique(FichePolonaise->BitBtnCplus);
  EXPECT_EQ(OuverturesMemoire, avant);
  EXPECT_EQ(Messages(),
            std::vector<std::string>{"L'éditeur ne contient pas un nombre correctement écrit."});
  EXPECT_EQ(Texte(*Pile[1]), "12");
  EXPECT_EQ(Texte(*Pile[2]), "5");
  EXPECT_EQ(FichePolonaise->Etat, 1);

  // An empty editor: nothing happens.
  FichePolonaise->Memo1->SetText("");
  Clique(FichePolonaise->BitBtnCplus);
  EXPECT_EQ(OuverturesMemoire, avant);
}

// In recall mode, where no "OK" commits, "Effacer la mémoire N°" clears the
// register at once; the window stays open for a recall.
TEST_F(Memoire, EffacerUneMemoireEnRappel) {
  ResultatPolonais("7");
  ActionsMemoire = [](TFicheVersMem& f) {
    MenuContextuel(f.Edit4);
    f.Effacerlammoire1->trigger();
    f.PopupMenu1->hide();
    EXPECT_EQ(f.Edit4->text(), "0");
    EXPECT_EQ(Texte(*Memoires[4]), "0");
    EXPECT_TRUE(f.isVisible());
    Clique(f.Button4);
  };
  Clique(FichePolonaise->BitBtnCMoins);
  EXPECT_FALSE(LaisseeOuverte);
  EXPECT_EQ(Texte(*Pile[0]), "0");
  EXPECT_EQ(Texte(*Pile[1]), "7");
  EXPECT_EQ(FichePolonaise->Memo1->Text(), "0");
  auto attendu = Initiaux();
  attendu[3] = "0";
  EXPECT_EQ(Registres(), attendu);
}

// The window's layout: the twenty numbered controls and the three keys.
TEST_F(Memoire, Disposition) {
  TFicheVersMem& f = *FicheVersMem;
  EXPECT_EQ(f.size(), QSize(536, 351));
  EXPECT_EQ(f.Label1->text().toStdString(), "Mémoire N°");
  EXPECT_EQ(f.Label2->text().toStdString(), "Contenu actuel");
  for (int i = 1; i <= 10; ++i) {
    const QPushButton* b = f.Boutons[i];
    const QLineEdit* e = f.Editions[i];
    EXPECT_EQ(b->objectName().toStdString(), "Button" + std::to_string(i));
    EXPECT_EQ(e->objectName().toStdString(), "Edit" + std::to_string(i));
    EXPECT_EQ(b->text().toStdString(), std::to_string(i));
    EXPECT_EQ(b->size(), QSize(75, 25));
    EXPECT_EQ(e->width(), 401);
    EXPECT_EQ(b->property("Tag").toInt(), i);
    EXPECT_EQ(e->property("Tag").toInt(), i);
    EXPECT_EQ(b->y() - f.Boutons[1]->y(), 24 * (i - 1));
  }
  EXPECT_EQ(f.ButtonEffaceTout->text(), "Effacer tout");
  EXPECT_EQ(f.BtnQuitAbandon->text(), "Abandon");
  EXPECT_EQ(f.ButtonOK->text(), "OK");
  // The window renders, and its bold headings are not clipped.
  f.show();
  QCoreApplication::processEvents();
  EXPECT_FALSE(f.grab().isNull());
  for (const QLabel* l : {f.Label1, f.Label2})
    EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->contentsRect().width())
        << l->objectName().toStdString();
  f.hide();
}

// A recalled number enters the expression with the decimals shown.
TEST_F(Memoire, RappelPuisOperateur) {
  Memoires[2]->AffecteChaine("1,23456");
  ActionsMemoire = [](TFicheVersMem& f) { Clique(f.Button2); };
  QTest::keyClicks(FicheNaive->Memo1, "3*");
  Clique(FicheNaive->BitBtnCMoins);
  EXPECT_EQ(FicheNaive->Memo1->Text(), "1,23");
  QTest::keyClicks(FicheNaive->Memo1, "+1=");
  EXPECT_EQ(FicheNaive->Memo1->Text(), "4,69");
  EXPECT_TRUE(Messages().empty());
}
