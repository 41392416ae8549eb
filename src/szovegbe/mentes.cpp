/*
 * Saves a file so that it is replaced whole or not at all, and turns every failure into a
 * MentesiHiba with a translated sentence. The byte overload of FajltIr checks what is at the
 * target, writes into a hidden temporary file in the same folder, syncs it and renames it over the
 * target. Ok maps an errno to a kind and a reason, Hiba builds and throws the exception, and
 * Rendszer joins the two. The device overload gathers its contents in memory and then hands them
 * to the byte overload.
 */
#include "szovegbe/mentes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "szovegbe/fajlnev.h"

namespace szk {
namespace {

// Exists only so that tr() looks texts up under the context szk::Mentes.
struct T {
  Q_DECLARE_TR_FUNCTIONS(szk::Mentes)
};

// The reason for `hiba` (an errno), as a sentence.
QString Ok(int hiba, MentesiHiba::Ok* ok) {
  *ok = MentesiHiba::Ok::Iras;
  // Codes not listed below that change the kind (ENAMETOOLONG, EIO, any other) keep Iras, set
  // before the switch.
  switch (hiba) {
    case ENOSPC:
      *ok = MentesiHiba::Ok::Hely;
      return T::tr("Nincs elég hely a lemezen.");
    case EDQUOT:
      *ok = MentesiHiba::Ok::Hely;
      return T::tr("Elfogyott a lemezkvóta.");
    case EFBIG:
      *ok = MentesiHiba::Ok::Hely;
      return T::tr("A fájl nagyobb lenne, mint amekkorát itt írni lehet.");
    case EACCES:
    case EPERM:
      *ok = MentesiHiba::Ok::Jog;
      return T::tr("Nincs jog írni ebbe a mappába vagy ezt a fájlt.");
    case EROFS:
      *ok = MentesiHiba::Ok::Jog;
      return T::tr("A fájlrendszer csak olvasható.");
    case ENOENT:
    case ENOTDIR:
      *ok = MentesiHiba::Ok::NincsMappa;
      return T::tr("A mappa nem létezik.");
    case EISDIR:
      *ok = MentesiHiba::Ok::NemFajl;
      return T::tr("Ez egy mappa, nem fájl.");
    case ENAMETOOLONG:
      return T::tr("A név túl hosszú.");
    case EIO:
      return T::tr("Írási hiba a lemezen.");
    default:
      return T::tr("A rendszer hibát jelzett: %1.").arg(QString::fromLocal8Bit(std::strerror(hiba)));
  }
}

[[noreturn]] void Hiba(MentesiHiba::Ok ok, const QString& ut, const QString& ok_szoveg, bool volt) {
  QString miert = ok_szoveg;
  // `volt` is true only when the target existed before, so the note that it is unchanged is added
  // only then.
  if (volt) miert += u' ' + T::tr("A korábbi fájl változatlan.");
  throw MentesiHiba(ok, ut, T::tr("A mentés sikertelen: \"%1\". %2").arg(FajlnevMutat(ut), miert),
                    miert);
}

[[noreturn]] void Rendszer(int hiba, const QString& ut, bool volt) {
  MentesiHiba::Ok ok;
  const QString s = Ok(hiba, &ok);
  Hiba(ok, ut, s, volt);
}

[[noreturn]] void NemFajl(const QString& ut, const QString& miert) {
  Hiba(MentesiHiba::Ok::NemFajl, ut, miert, false);  // no file of ours was there
}

QString NemFajlSzoveg() {
  return T::tr("Ez nem közönséges fájl, hanem eszköz, cső vagy foglalat: ebbe a program nem ír.");
}

// The process's umask, read without changing it for good.
mode_t Umask() {
  // umask can only be read by setting it, so the old value is put back at once.
  const mode_t m = ::umask(022);
  ::umask(m);
  return m;
}

// Writes all of `b` to `fd`, a short write continued; false with errno set.
bool MindetIr(int fd, QByteArrayView b) {
  const char* p = b.data();
  qsizetype maradt = b.size();
  while (maradt > 0) {
    // Each call asks for at most 2^30 bytes; a write of 0 bytes becomes EIO, so the loop cannot
    // spin forever.
    const ssize_t n = ::write(fd, p, std::size_t(std::min<qsizetype>(maradt, qsizetype{1} << 30)));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = EIO;
      return false;
    }
    p += n;
    maradt -= n;
  }
  return true;
}

}  // namespace

MentesiHiba::MentesiHiba(Ok ok, const QString& ut, const QString& uzenet, const QString& miert)
    : std::runtime_error(uzenet.toStdString()), ok_(ok), ut_(ut), uzenet_(uzenet), miert_(miert) {}

void FajltIr(const QString& ut, QByteArrayView bajtok) {
  QByteArray cel = FajlnevBajtok(ut);
  // An empty name is reported as ENOENT, "the folder does not exist".
  if (cel.isEmpty()) Rendszer(ENOENT, ut, false);
  struct stat st {};
  bool volt = false;
  // lstat, not stat, so that a link is seen as a link; `volt` is true for any existing entry.
  if (::lstat(cel.constData(), &st) == 0) {
    volt = true;
    if (S_ISLNK(st.st_mode)) {
      // The file the link names gets the contents; the link stays.
      if (::stat(cel.constData(), &st) != 0)
        NemFajl(ut, T::tr("Ez egy szimbolikus link, amely nem létező fájlra mutat."));
      if (S_ISDIR(st.st_mode)) Rendszer(EISDIR, ut, false);
      if (!S_ISREG(st.st_mode)) NemFajl(ut, NemFajlSzoveg());
      char valodi[PATH_MAX];
      // Resolving the link puts the temporary file beside the real file, and the rename replaces
      // that file rather than the link.
      if (!::realpath(cel.constData(), valodi)) Rendszer(errno, ut, false);
      cel = QByteArray(valodi);
    } else if (S_ISDIR(st.st_mode)) {
      Rendszer(EISDIR, ut, false);
    } else if (!S_ISREG(st.st_mode)) {
      NemFajl(ut, NemFajlSzoveg());
    }
  } else if (errno != ENOENT) {
    Rendszer(errno, ut, false);
  }

  // The temporary file beside the target, hidden, so that the rename stays
  // within one file system.
  const qsizetype per = cel.lastIndexOf('/');
  const QByteArray mappa = per < 0 ? QByteArray(".") : per == 0 ? QByteArray("/") : cel.left(per);
  // For "/home/a/x.txt", per is 7, mappa is "/home/a" and ideig is "/home/a/.x.txt"; for "x.txt",
  // mappa is "." and ideig is ".x.txt".
  QByteArray ideig = (per < 0 ? QByteArray() : cel.left(per + 1)) + '.' + cel.mid(per + 1);
  // Keeps at most 199 bytes after the slash, so with ".XXXXXX" the name stays at 206 bytes.
  if (ideig.size() - per > 200) ideig.truncate(per + 200);  // room for the suffix in NAME_MAX
  ideig += ".XXXXXX";
  const int fd = ::mkostemp(ideig.data(), O_CLOEXEC);
  if (fd < 0) Rendszer(errno, ut, volt);
  // Only for failures while fd is still open: it closes, removes the temporary file and throws.
  const auto elvet = [&](int hiba) {
    ::close(fd);
    ::unlink(ideig.constData());
    Rendszer(hiba, ut, volt);
  };
  // Only root can hand a file to another owner; a failure here is ignored.
  if (volt && ::geteuid() == 0 && (st.st_uid != 0 || st.st_gid != 0)) {
    [[maybe_unused]] const int k = ::fchown(fd, st.st_uid, st.st_gid);  // as root: the owner stays
  }
  // An existing file keeps all its permission bits, setuid, setgid and sticky included (07777).
  if (::fchmod(fd, volt ? (st.st_mode & 07777) : (0666 & ~Umask())) != 0) elvet(errno);
  if (!MindetIr(fd, bajtok)) elvet(errno);
  if (::fsync(fd) != 0) elvet(errno);
  // Handled apart from elvet because fd is no longer open after close.
  if (::close(fd) != 0) {
    const int hiba = errno;
    ::unlink(ideig.constData());
    Rendszer(hiba, ut, volt);
  }
  // Something else may have taken the name meanwhile: still no device.
  struct stat most {};
  // A missing target is fine here; only an entry that is not a regular file is refused.
  if (::lstat(cel.constData(), &most) == 0 && !S_ISREG(most.st_mode)) {
    ::unlink(ideig.constData());
    NemFajl(ut, NemFajlSzoveg());
  }
  if (::rename(ideig.constData(), cel.constData()) != 0) {
    const int hiba = errno;
    ::unlink(ideig.constData());
    Rendszer(hiba, ut, volt);
  }
  // The rename itself on the disk, too: best effort.
  const int m = ::open(mappa.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (m >= 0) {
    ::fsync(m);
    ::close(m);
  }
}

// `tartalom` exists only inside this call; when `iro` fails, nothing reaches the disk, and lstat
// only decides whether the message says an earlier file is unchanged.
void FajltIr(const QString& ut, const std::function<bool(QIODevice&)>& iro) {
  QByteArray tartalom;
  {
    QBuffer buf(&tartalom);
    buf.open(QIODevice::WriteOnly);
    if (!iro(buf)) {
      const QByteArray cel = FajlnevBajtok(ut);
      struct stat st {};
      Hiba(MentesiHiba::Ok::Tartalom, ut, T::tr("A tartalmát nem sikerült elkészíteni."),
           ::lstat(cel.constData(), &st) == 0);
    }
  }
  FajltIr(ut, tartalom);
}

}  // namespace szk
