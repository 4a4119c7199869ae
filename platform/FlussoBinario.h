#pragma once
// The one way records reach and leave their files: field by field, 32-bit ints
// and IEEE doubles in little-endian order, character fields NUL-padded to their
// size. Never a raw image of a C++ struct, so the layouts stay those of the
// file whatever the compiler does with padding.
//
// The reader checks every read against the bytes actually there. A read past
// the end, a negative or impossible count, marks the reader failed; from then
// on every read gives zero and `Ok()` stays false, so a caller may read a whole
// record and check once.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Where a writer that keeps only a window of its stream hands the bytes it
// is done with: every byte once, in order.
class PozzoBinario {
public:
  virtual void Ricevi(const uint8_t* dati, size_t n) = 0;

protected:
  ~PozzoBinario() = default;
};

class ScrittoreBinario {
public:
  ScrittoreBinario() = default;
  // Holds `finestra` bytes at a time (more for a single larger block) and
  // hands the bytes before them to `pozzo`: a stream never held whole. `Dati`
  // and `Prendi` then give the bytes not yet handed.
  explicit ScrittoreBinario(PozzoBinario& pozzo, size_t finestra = size_t{512} << 10)
      : pozzo_(&pozzo), finestra_(finestra ? finestra : 1) {}

  // Room for `n` bytes in one step, when the size is known beforehand (a
  // writer with a sink keeps its window).
  void Riserva(size_t n);
  // Hands the bytes still held to the sink, if any.
  void Scarica();
  // A rewrite or a cut reached bytes the sink had already taken: what it
  // took is not the stream.
  bool Riscritto() const { return riscritto_; }

  void Int(int32_t v) { Accoda(Codifica(static_cast<uint32_t>(v))); }
  void Double(double v) { Accoda(Codifica(std::bit_cast<uint64_t>(v))); }
  void Byte(uint8_t v) { *Spazio(1) = v; }
  void Bytes(const void* dati, size_t n);
  // n doubles one after another, as n calls of `Double`.
  void Doubles(const double* v, size_t n);
  // A character field of exactly `campo` bytes: the UTF-8 text up to its first
  // NUL or the field's size, in Windows-1252 as files hold text, then NULs.
  void Testo(const char* s, size_t campo);
  // A string may take more bytes than the field in memory and still fit on file.
  void Testo(const std::string& s, size_t campo);
  // Zero bytes: fillers and pointer slots, which are never written as they are in memory.
  void Zeri(size_t n);
  // Overwrites an int already written (counts known only at the end).
  void IntA(size_t posizione, int32_t v);
  // Overwrites bytes already written; nothing past the end is touched.
  void BytesA(size_t posizione, const void* dati, size_t n);
  // Drops what was written from `posizione` on.
  void Tronca(size_t posizione);

  // Bytes written so far, those handed to the sink included.
  size_t Dimensione() const { return base_ + fine_; }
  // The image written so far; meant for when the writing is over.
  const std::vector<uint8_t>& Dati() const {
    dati_.resize(fine_);
    return dati_;
  }
  std::vector<uint8_t>&& Prendi() {
    dati_.resize(fine_);
    return std::move(dati_);
  }

  // The little-endian bytes of a value.
  template <typename U>
  static std::array<uint8_t, sizeof(U)> Codifica(U x) {
    std::array<uint8_t, sizeof(U)> b;
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(b.data(), &x, sizeof x);
    } else {
      for (size_t i = 0; i < sizeof(U); ++i) b[i] = static_cast<uint8_t>(x >> (8 * i));
    }
    return b;
  }

private:
  void Campo(std::string_view testo, size_t campo);
  template <size_t N>
  void Accoda(const std::array<uint8_t, N>& b) { std::memcpy(Spazio(N), b.data(), N); }
  // `n` bytes at the end, to be filled by the caller.
  uint8_t* Spazio(size_t n) {
    if (dati_.size() - fine_ < n) Cresci(n);
    uint8_t* p = dati_.data() + fine_;
    fine_ += n;
    return p;
  }
  void Cresci(size_t n);

  // Bytes [0, fine_) are the image from stream position base_ on (0 without
  // a sink); the rest is room for what follows.
  mutable std::vector<uint8_t> dati_;
  size_t fine_ = 0;
  size_t base_ = 0;
  PozzoBinario* pozzo_ = nullptr;
  size_t finestra_ = 0;
  bool riscritto_ = false;
};

// The records of a block whose bytes were checked, walked in order, each
// built from its own bytes by `decodifica(const uint8_t*)`: a vector built
// from two of these is sized once and every item constructed straight from
// the file, with nothing cleared first.
template <class T, class D>
class RecordCodificati {
public:
  // What the walk yields: the record, decoded where the vector constructs it.
  // A T itself would be built aside and copied in, a second pass over each
  // record that costs as much as the decoding for the large ones.
  struct Record {
    const uint8_t* p;
    const D* decodifica;
    operator T() const { return (*decodifica)(p); }
  };

  using iterator_category = std::random_access_iterator_tag;
  using value_type = T;
  using difference_type = std::ptrdiff_t;
  using pointer = const T*;
  using reference = Record;

  RecordCodificati(const uint8_t* p, size_t dimensione, D decodifica)
      : p_(p), dimensione_(dimensione), decodifica_(decodifica) {}

  Record operator*() const { return {p_, &decodifica_}; }
  RecordCodificati& operator++() {
    p_ += dimensione_;
    return *this;
  }
  RecordCodificati operator++(int) {
    RecordCodificati prima = *this;
    ++*this;
    return prima;
  }
  RecordCodificati& operator--() {
    p_ -= dimensione_;
    return *this;
  }
  RecordCodificati& operator+=(difference_type k) {
    p_ += k * static_cast<difference_type>(dimensione_);
    return *this;
  }
  difference_type operator-(const RecordCodificati& altro) const {
    return (p_ - altro.p_) / static_cast<difference_type>(dimensione_);
  }
  bool operator==(const RecordCodificati& altro) const { return p_ == altro.p_; }
  bool operator!=(const RecordCodificati& altro) const { return p_ != altro.p_; }

private:
  const uint8_t* p_;
  size_t dimensione_;
  D decodifica_;
};

// Where a reader of a stream too large to hold whole gets its bytes: exactly
// `n` bytes from `posizione` on, or false.
class SorgenteBinaria {
public:
  virtual bool Leggi(size_t posizione, uint8_t* dest, size_t n) = 0;

protected:
  ~SorgenteBinaria() = default;
};

// Reads bytes in memory, or a stream of `n` bytes from a source a window at a
// time: a large file is decoded while its bytes are still in the cache, not
// copied whole into memory first and read back. A block's bytes (`Blocco`,
// `BloccoContato`, `Anteprima`) stay valid until the next read.
class LettoreBinario {
public:
  LettoreBinario(const uint8_t* dati, size_t n) : dati_(dati), n_(n), fine_(n) {}
  explicit LettoreBinario(const std::vector<uint8_t>& v) : LettoreBinario(v.data(), v.size()) {}
  // The reader keeps a pointer into the bytes: a temporary would die under it.
  explicit LettoreBinario(std::vector<uint8_t>&&) = delete;
  // `finestra` bytes are read at a time, more when a single block asks for them.
  LettoreBinario(SorgenteBinaria& sorgente, size_t n, size_t finestra = FinestraNormale)
      : dati_(nullptr), n_(n), fine_(0), sorgente_(&sorgente), finestraMinima_(finestra ? finestra : 1) {}
  static constexpr size_t FinestraNormale = size_t{512} << 10;

  int32_t Int() {
    const uint8_t* p = Prendi(4);
    return p ? static_cast<int32_t>(Decodifica<uint32_t>(p)) : 0;
  }
  double Double() {
    const uint8_t* p = Prendi(8);
    return p ? std::bit_cast<double>(Decodifica<uint64_t>(p)) : 0.0;
  }
  uint8_t Byte() {
    const uint8_t* p = Prendi(1);
    return p ? *p : 0;
  }
  // n doubles, their bytes checked once; all zero, and the reader failed,
  // when fewer are left. Inline: the hot arrays of results go through it.
  bool Doubles(double* dest, size_t n) {
    if (!ok_ || n > (n_ - pos_) / 8 || !InMano(8 * n)) {
      ok_ = false;
      for (size_t i = 0; i < n; ++i) dest[i] = 0.0;
      return false;
    }
    const uint8_t* p = Qui();
    for (size_t i = 0; i < n; ++i, p += 8) dest[i] = std::bit_cast<double>(Decodifica<uint64_t>(p));
    pos_ += 8 * n;
    return true;
  }
  // n doubles into `dest`, their bytes checked once and the array sized once;
  // false, the reader failed and `dest` unchanged, when fewer are left.
  bool Doubles(size_t n, std::vector<double>& dest) {
    // In hand they are one copy; the zeroes the sizing writes first cost far
    // less than decoding the values one by one.
    if (ok_ && n <= (fine_ - pos_) / sizeof(double)) {
      dest.resize(n);
      DecodificaDoubles(Qui(), n, dest.data());
      pos_ += n * sizeof(double);
      return true;
    }
    return Records(n, sizeof(double), dest, [](const uint8_t* p) { return DecodificaDouble(p); });
  }
  // n records of `dimensione` bytes the same way, each item built from its
  // bytes (`dimensione` > 0) by `decodifica(const uint8_t*)`: a lambda, which
  // the loop inlines (a function pointer would be a call per record). Any
  // array with the `assign(first, last)` of std::vector will do.
  template <class C, class D>
  bool Records(size_t n, size_t dimensione, C& dest, D decodifica) {
    using T = typename C::value_type;
    if (!ok_ || n > (n_ - pos_) / dimensione) {
      ok_ = false;
      return false;
    }
    if constexpr (requires(C c, RecordCodificati<T, D> i) {
                    c.reserve(n);
                    c.insert(c.end(), i, i);
                  }) {
      // A long array from a window is decoded a window at a time: growing the
      // window to hold it whole would move its bytes once more.
      if (n * dimensione > fine_ - pos_ && sorgente_) return RecordsAPezzi(n, dimensione, dest, decodifica);
    }
    if (!InMano(n * dimensione)) return false;
    const uint8_t* p = Qui();
    pos_ += n * dimensione;
    dest.assign(RecordCodificati<T, D>(p, dimensione, decodifica),
                RecordCodificati<T, D>(p + n * dimensione, dimensione, decodifica));
    return true;
  }
  static double DecodificaDouble(const uint8_t* p) { return std::bit_cast<double>(Decodifica<uint64_t>(p)); }
  // n doubles from bytes already checked: one copy where the machine is
  // little-endian as the files are.
  static void DecodificaDoubles(const uint8_t* p, size_t n, double* dest) {
    if constexpr (std::endian::native == std::endian::little) {
      if (n) std::memcpy(dest, p, n * sizeof(double));
    } else {
      for (size_t i = 0; i < n; ++i, p += sizeof(double)) dest[i] = DecodificaDouble(p);
    }
  }
  static int32_t DecodificaInt(const uint8_t* p) { return static_cast<int32_t>(Decodifica<uint32_t>(p)); }
  // The next n bytes, checked once, for the caller to decode value by value
  // (`Decodifica`); null, and the reader failed, when fewer are left.
  const uint8_t* Blocco(size_t n) { return Prendi(n); }
  // The next n bytes without taking them; null, and the reader failed, when
  // fewer are left.
  const uint8_t* Anteprima(size_t n) { return ok_ && InMano(n) ? Qui() : nullptr; }
  // Copies n bytes, or zero-fills the destination and fails when fewer are left.
  bool Bytes(void* dest, size_t n);
  // A character field of `campo` bytes, Windows-1252 on file, as UTF-8 into a
  // buffer of the same size: a text that grows past it is cut at a character
  // boundary, and the last byte is always NUL.
  void Testo(char* dest, size_t campo);
  // The same as a string, which may take more bytes than the field: it still
  // fits the field once written.
  std::string Testo(size_t campo);
  bool Salta(size_t n);
  // An int32 count and the n items of `dimensione` bytes after it, checked
  // together: their first byte, with the count in n; null, n 0 and the reader
  // failed, when the count is negative or the items are not all there.
  // Inline: the short arrays inside every record go through it.
  const uint8_t* BloccoContato(int32_t& n, size_t dimensione) {
    n = 0;
    if (!ok_ || !InMano(4)) {
      ok_ = false;
      return nullptr;
    }
    const int32_t conto = DecodificaInt(Qui());
    if (conto < 0 || static_cast<uint64_t>(conto) > (n_ - pos_ - 4) / dimensione) {
      ok_ = false;
      return nullptr;
    }
    const size_t tutto = 4 + static_cast<size_t>(conto) * dimensione;
    if (!InMano(tutto)) return nullptr;
    const uint8_t* p = Qui() + 4;
    pos_ += tutto;
    n = conto;
    return p;
  }
  // A count that must lie in [0, massimo] and leave room for that many items
  // of at least `byteMinimi` bytes each; otherwise the reader fails and 0 is returned.
  int32_t Conteggio(size_t byteMinimi, int32_t massimo = INT32_MAX) {
    const int32_t n = Int();
    return ContoValido(n, byteMinimi, massimo) ? n : 0;
  }
  // The same check of a count read elsewhere (an earlier record gave it):
  // false, and the reader failed, when it does not hold; false too on a
  // reader that had failed already.
  bool ContoValido(int64_t n, size_t byteMinimi, int64_t massimo = INT32_MAX) {
    if (!ok_) return false;
    if (n < 0 || n > massimo || (byteMinimi > 0 && static_cast<uint64_t>(n) > (n_ - pos_) / byteMinimi)) ok_ = false;
    return ok_;
  }

  bool Ok() const { return ok_; }
  void Fallisci() { ok_ = false; }
  size_t Posizione() const { return pos_; }
  size_t Rimanenti() const { return ok_ ? n_ - pos_ : 0; }
  bool Finito() const { return pos_ == n_; }

  // The value of the little-endian bytes at `p`.
  template <typename U>
  static U Decodifica(const uint8_t* p) {
    U x;
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(&x, p, sizeof x);
    } else {
      x = 0;
      for (size_t i = 0; i < sizeof(U); ++i) x |= static_cast<U>(p[i]) << (8 * i);
    }
    return x;
  }

private:
  template <class C, class D>
  bool RecordsAPezzi(size_t n, size_t dimensione, C& dest, D decodifica) {
    using T = typename C::value_type;
    C letti;
    letti.reserve(n);
    while (n > 0) {
      if (!InMano(dimensione)) return false;
      const size_t k = std::min(n, (fine_ - pos_) / dimensione);
      const uint8_t* p = Qui();
      letti.insert(letti.end(), RecordCodificati<T, D>(p, dimensione, decodifica),
                   RecordCodificati<T, D>(p + k * dimensione, dimensione, decodifica));
      pos_ += k * dimensione;
      n -= k;
    }
    dest = std::move(letti);
    return true;
  }

  // The next `n` bytes, or null (and the reader failed) when they are not there.
  const uint8_t* Prendi(size_t n) {
    if (!ok_ || !InMano(n)) return nullptr;
    const uint8_t* p = Qui();
    pos_ += n;
    return p;
  }
  // In memory every byte is in hand, so the one comparison also finds the end.
  bool InMano(size_t n) { return n <= fine_ - pos_ || Porta(n); }
  // Brings the next n bytes into the window; false, and the reader failed,
  // when the stream has fewer or the source fails.
  bool Porta(size_t n);
  const uint8_t* Qui() const { return dati_ + (pos_ - inizio_); }

  const uint8_t* dati_;  // the bytes [inizio_, fine_) of the stream, those in hand
  size_t n_;
  size_t pos_ = 0;
  size_t inizio_ = 0;
  size_t fine_;
  bool ok_ = true;
  SorgenteBinaria* sorgente_ = nullptr;
  size_t finestraMinima_ = 0;
  std::unique_ptr<uint8_t[]> finestra_;
  size_t capacita_ = 0;
};
