// Hostile places to save to and read from, for the tests of every save and
// every read: a full file system, a read-only folder, a pipe, a device,
// symbolic links and a name that is not UTF-8, each holding or naming an
// earlier file whose bytes a test checks afterwards.
//
// The full file system is a 64 KiB tmpfs with 4 KiB free, and the
// read-only folder a tmpfs mounted read-only, when the test may mount (as
// root); otherwise there is no full file system (the file-size limit of
// TeliKorlattal stands in), and the read-only folder is a folder without
// write permission, which only a user other than root feels.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace szk::teszt {

// What an earlier file held: 700 bytes, as in the report of the fault.
inline QByteArray RegiTartalom() { return QByteArray(700, 'r'); }

inline QByteArray Olvas(const QString& ut) {
  QFile f(ut);
  if (!f.open(QIODevice::ReadOnly)) return "<nem olvasható>";
  return f.readAll();
}

inline bool Ir(const QString& ut, const QByteArray& b) {
  QFile f(ut);
  return f.open(QIODevice::WriteOnly) && f.write(b) == b.size() && f.flush();
}

inline mode_t Fajta(const QString& ut) {
  struct stat st {};
  if (::lstat(QFile::encodeName(ut).constData(), &st) != 0) return 0;
  return st.st_mode & S_IFMT;
}

class Helyek {
 public:
  // One target: where the save goes, what the user is to be told (a part
  // of the message), and how to tell that nothing there changed.
  struct Eset {
    const char* nev;
    QString ut;      // the name the save is given
    QString uzenet;  // a part of the message the user must see
    std::function<bool()> valtozatlan;
  };

  // `szabad`: the pages (4 KiB) left free on the full file system.
  explicit Helyek(int szabad = 1) {
    gyoker_ = dir_.path();
    // Mountable: a full tmpfs and a read-only one.
    teli_ = gyoker_ + QStringLiteral("/teli");
    QDir().mkpath(teli_);
    if (::mount("tmpfs", QFile::encodeName(teli_).constData(), "tmpfs", 0, "size=64k") == 0) {
      felcsatolva_.push_back(teli_);
      Ir(teli_ + QStringLiteral("/regi.dat"), RegiTartalom());
      // 16 pages: the old file takes one, the filler the rest but `szabad`.
      Ir(teli_ + QStringLiteral("/toltelek"), QByteArray((15 - szabad) * 4096, 't'));
    } else {
      teli_.clear();
    }
    ro_ = gyoker_ + QStringLiteral("/ro");
    QDir().mkpath(ro_);
    const QByteArray ro = QFile::encodeName(ro_);
    if (::mount("tmpfs", ro.constData(), "tmpfs", 0, "size=64k") == 0) {
      felcsatolva_.push_back(ro_);
      Ir(ro_ + QStringLiteral("/regi.dat"), RegiTartalom());
      roOk_ = QStringLiteral("A fájlrendszer csak olvasható");
      if (::mount("tmpfs", ro.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k") != 0) ro_.clear();
    } else {
      Ir(ro_ + QStringLiteral("/regi.dat"), RegiTartalom());
      ::chmod(ro.constData(), 0555);
      roOk_ = QStringLiteral("Nincs jog írni");
      if (::geteuid() == 0) ro_.clear();  // root writes there anyway
    }
    fifo_ = gyoker_ + QStringLiteral("/cso.dat");
    ::mkfifo(QFile::encodeName(fifo_).constData(), 0600);
    // A device of its own (/dev/full's numbers), else /dev/full itself.
    eszkoz_ = gyoker_ + QStringLiteral("/eszkoz.dat");
    if (::mknod(QFile::encodeName(eszkoz_).constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
      eszkoz_ = QStringLiteral("/dev/full");
    Ir(gyoker_ + QStringLiteral("/cel.dat"), RegiTartalom());
    ::symlink("cel.dat", QFile::encodeName(gyoker_ + QStringLiteral("/link.dat")).constData());
    ::symlink(QFile::encodeName(eszkoz_).constData(),
              QFile::encodeName(gyoker_ + QStringLiteral("/eszkozlink.dat")).constData());
    ::symlink("nincs.dat", QFile::encodeName(gyoker_ + QStringLiteral("/arva.dat")).constData());
    QDir().mkpath(gyoker_ + QStringLiteral("/mappa.dat"));
  }

  ~Helyek() {
    ::unlink(Latin2Nev().constData());  // Qt cannot name it to remove it
    for (const QString& m : felcsatolva_) ::umount2(QFile::encodeName(m).constData(), MNT_DETACH);
    ::chmod(QFile::encodeName(gyoker_ + QStringLiteral("/ro")).constData(), 0755);
  }

  const QString& Gyoker() const { return gyoker_; }
  // The Latin-2 name "tükör.dat" as bytes, in the root folder.
  QByteArray Latin2Nev() const { return QFile::encodeName(gyoker_) + "/t\xfck\xf6r.dat"; }

  // The hostile targets for a save (of more than 4 KiB, so that the full
  // file system runs out midway). `nevbol` makes the program's name of a
  // byte name (fajlnev.h's FajlnevBol).
  std::vector<Eset> Esetek(const std::function<QString(const QByteArray&)>& nevbol) const {
    std::vector<Eset> v;
    const auto regi = [](QString ut) { return [ut] { return Olvas(ut) == RegiTartalom(); }; };
    const auto nincs = [](QString ut) { return [ut] { return !QFile::exists(ut) && Fajta(ut) == 0; }; };
    // Nothing left behind in the folder but what was there.
    const auto tiszta = [](QString mappa, QStringList vart) {
      return [mappa, vart] {
        QStringList l = QDir(mappa).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
        l.sort();
        QStringList w = vart;
        w.sort();
        return l == w;
      };
    };
    const auto es = [](std::function<bool()> a, std::function<bool()> b) { return [a, b] { return a() && b(); }; };
    if (!teli_.isEmpty()) {
      v.push_back({"teli lemez, régi fájl", teli_ + QStringLiteral("/regi.dat"),
                   QStringLiteral("Nincs elég hely a lemezen"),
                   es(regi(teli_ + QStringLiteral("/regi.dat")),
                      tiszta(teli_, {QStringLiteral("regi.dat"), QStringLiteral("toltelek")}))});
      v.push_back({"teli lemez, új fájl", teli_ + QStringLiteral("/uj.dat"),
                   QStringLiteral("Nincs elég hely a lemezen"),
                   tiszta(teli_, {QStringLiteral("regi.dat"), QStringLiteral("toltelek")})});
    }
    if (!ro_.isEmpty()) {
      v.push_back({"csak olvasható mappa", ro_ + QStringLiteral("/regi.dat"), roOk_,
                   es(regi(ro_ + QStringLiteral("/regi.dat")), tiszta(ro_, {QStringLiteral("regi.dat")}))});
    }
    const QString e = eszkoz_;
    v.push_back({"cső", fifo_, QStringLiteral("nem közönséges fájl"), [this] { return Fajta(fifo_) == S_IFIFO; }});
    v.push_back({"eszköz", e, QStringLiteral("nem közönséges fájl"), [e] { return Fajta(e) == S_IFCHR; }});
    v.push_back({"link eszközre", gyoker_ + QStringLiteral("/eszkozlink.dat"), QStringLiteral("nem közönséges fájl"),
                 [this, e] { return Fajta(e) == S_IFCHR && Fajta(gyoker_ + QStringLiteral("/eszkozlink.dat")) == S_IFLNK; }});
    v.push_back({"sehova sem mutató link", gyoker_ + QStringLiteral("/arva.dat"), QStringLiteral("nem létező fájlra mutat"),
                 es(nincs(gyoker_ + QStringLiteral("/nincs.dat")),
                    [this] { return Fajta(gyoker_ + QStringLiteral("/arva.dat")) == S_IFLNK; })});
    v.push_back({"mappa", gyoker_ + QStringLiteral("/mappa.dat"), QStringLiteral("mappa"),
                 [this] { return Fajta(gyoker_ + QStringLiteral("/mappa.dat")) == S_IFDIR; }});
    v.push_back({"nem létező mappa", gyoker_ + QStringLiteral("/nincs/x.dat"), QStringLiteral("A mappa nem létezik"),
                 nincs(gyoker_ + QStringLiteral("/nincs"))});
    // A Latin-2 name in a read-only folder: the message shows it readably.
    if (!ro_.isEmpty())
      v.push_back({"latin-2 név csak olvasható mappában", nevbol(QFile::encodeName(ro_) + "/t\xfck\xf6r.dat"),
                   QStringLiteral("tükör.dat"), tiszta(ro_, {QStringLiteral("regi.dat")})});
    return v;
  }

 private:
  QTemporaryDir dir_;
  QString gyoker_, teli_, ro_, roOk_, fifo_, eszkoz_;
  std::vector<QString> felcsatolva_;
};

// Runs `ment` in a child process whose files may be at most `korlat` bytes
// (RLIMIT_FSIZE, the signal ignored so that the write fails with EFBIG):
// a full disk for one process, where no file system can be mounted. The
// child's exit status is `ment`'s return value.
inline int Korlattal(rlim_t korlat, const std::function<int()>& ment) {
  const pid_t p = ::fork();
  if (p == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit r{korlat, korlat};
    ::setrlimit(RLIMIT_FSIZE, &r);
    ::_exit(ment());
  }
  int st = 0;
  ::waitpid(p, &st, 0);
  return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
}

}  // namespace szk::teszt
