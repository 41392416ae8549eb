// Loading a file into the panes: "Fájlbetöltés" with its open-file dialog
// odBe, the progress of a long load, and the note after a load that
// converted the file from UTF-8 with "Bájtra pontosan", the way back to its
// bytes as they are. Reading the file is szovegbe/betoltes.h's; this is the
// window's side of it.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <cstdint>
#include <optional>
#include <string>

class QFileDialog;
class QLabel;
class QPushButton;
class QWidget;

namespace szk {

class Lepteto;
struct Betoltesi;

class Betolto : public QObject {
  Q_OBJECT

 public:
  using DialogusHelyett = std::function<std::optional<QString>()>;
  using BetoltesKozben = std::function<void(qint64 olvasott, qint64 osszes)>;

  // The note and its button go into `ablak`'s free corner right of the
  // pattern row, the dialog into `odBe` once made. `panelekbe` puts a loaded
  // text into both panes; `lepteto` tells when a load is to stop because the
  // program is ending. The window's test hooks:
  // - `dialogusHelyett`, when set, is asked instead of showing odBe: the
  //   name the user confirmed, or nothing for a cancel;
  // - `betoltesKozben`, when set, is called after every piece read (bytes
  //   so far, the file's size), before the progress is shown: to slow a
  //   load, cancel it, or change the file meanwhile.
  Betolto(QWidget* ablak, const Lepteto& lepteto, QFileDialog*& odBe,
          const DialogusHelyett& dialogusHelyett, const BetoltesKozben& betoltesKozben,
          std::function<void(std::string bajtok)> panelekbe);

  // Shown after a load that converted the file from UTF-8.
  QLabel* lbAtalakitva;
  QPushButton* btBajtra;

  // "Fájlbetöltés": asks for a file and loads it. A cancelled dialog says
  // "A fájlmegnyitás sikertelen." and changes nothing. Throws BetoltesiHiba
  // when the file cannot be loaded.
  void Fajlbetoltes();

  // Loads the file at `ut` into both panes; throws BetoltesiHiba, changing
  // nothing, when it cannot. A load that takes longer than half a second
  // shows its progress and can be cancelled, which changes nothing either;
  // one whose text will be slow to show, by its size or by its number of
  // lines, shows it from its first piece read, naming the phase it is in.
  // With `atalakit` off the file loads byte for byte even when it is UTF-8.
  void Betolt(const QString& ut, bool atalakit = true);

  // What a read gives to show: its bytes and pane lines, which tell how long
  // showing will take.
  struct Olvasott {
    std::int64_t bajtok, sorok;
  };
  // The load's progress and its "Mégse", for any read of the file at `ut`:
  // runs `olvas`, which reads through the Betoltesi it is given, with the
  // progress dialog, then `mutat` (no longer cancellable) with the dialog up
  // when showing will be slow. Returns false without calling `mutat` when
  // the user cancelled or the program is ending; any other error of
  // `olvas` goes through. Betolt and the lessons' opening read this way.
  bool Folyamatban(const QString& ut, const std::function<Olvasott(Betoltesi&)>& olvas,
                   const std::function<void()>& mutat);

  // The open-file dialog, made on first use.
  QFileDialog* Dialogus();

  // The folder of the file last chosen in the dialog, where it opens next;
  // empty before any. MappaBeallit sets it, as remembered from an earlier run.
  QString Mappa() const { return mappa_; }
  void MappaBeallit(const QString& mappa);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QWidget* ablak_;
  const Lepteto& lepteto_;
  QFileDialog*& odBe;
  const DialogusHelyett& dialogusHelyett;
  const BetoltesKozben& betoltesKozben;
  std::function<void(std::string)> panelekbe_;
  QString betoltott_;  // the file the panes were last loaded from
  QString mappa_;
};

}  // namespace szk
