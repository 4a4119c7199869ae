/*
 * Converts between RGB rows and JPEG data in memory, and writes encoded data to disk through
 * ScriviFileAtomico. Encoding and decoding each set up a libjpeg structure and an error record,
 * then hand them to Comprimi or Decomprimi, which hold the setjmp. A libjpeg error jumps there
 * from Fallisci; the function that owns the structure then destroys it, as it does after a
 * success, and passes the stored message on to its caller.
 */
#include "platform/Jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

#include "platform/File.h"

namespace {

// libjpeg's default error handler ends the process: jump back instead.
struct GestoreErrori {
  // Must stay first: libjpeg knows only this member's address, and Fallisci casts it back to the
  // whole structure.
  jpeg_error_mgr base;
  std::jmp_buf ritorno;
  char messaggio[JMSG_LENGTH_MAX];
};

void Fallisci(j_common_ptr info) {
  auto* g = reinterpret_cast<GestoreErrori*>(info->err);
  info->err->format_message(info, g->messaggio);
  // libjpeg requires that error_exit never return to it, so the message is stored before the jump.
  std::longjmp(g->ritorno, 1);
}

void Spiega(std::string* errore, const std::string& testo) {
  if (errore) *errore = testo;
}

// Runs the compression; returns false after a libjpeg error. Everything that
// changes after setjmp lives in the caller's frame, so a jump loses nothing.
bool Comprimi(jpeg_compress_struct* info, GestoreErrori* g, const uint8_t* rgb, int larghezza, int altezza,
              int passo, int qualita, unsigned char** uscita, unsigned long* dimensione) {
  // Set before the first libjpeg call, since creation itself can fail.
  if (setjmp(g->ritorno)) return false;
  jpeg_create_compress(info);
  jpeg_mem_dest(info, uscita, dimensione);
  info->image_width = static_cast<JDIMENSION>(larghezza);
  info->image_height = static_cast<JDIMENSION>(altezza);
  info->input_components = 3;
  info->in_color_space = JCS_RGB;
  jpeg_set_defaults(info);
  jpeg_set_quality(info, qualita, TRUE);
  jpeg_start_compress(info, TRUE);
  while (info->next_scanline < info->image_height) {
    // libjpeg takes rows through a non-const pointer but only reads them when compressing. With 5
    // pixels a row and passo 16, row 2 starts at byte 32 and the padding byte of each row is left
    // out.
    JSAMPROW riga = const_cast<JSAMPROW>(rgb + static_cast<size_t>(info->next_scanline) * static_cast<size_t>(passo));
    jpeg_write_scanlines(info, &riga, 1);
  }
  jpeg_finish_compress(info);
  return true;
}

bool Decomprimi(jpeg_decompress_struct* info, GestoreErrori* g, const std::vector<uint8_t>* jpeg,
                std::vector<uint8_t>* rgb) {
  if (setjmp(g->ritorno)) return false;
  jpeg_create_decompress(info);
  jpeg_mem_src(info, jpeg->data(), static_cast<unsigned long>(jpeg->size()));
  jpeg_read_header(info, TRUE);
  // jpeg_read_header picks a default output space, so RGB is chosen after it, and before the
  // start, which fixes output_width and output_height.
  info->out_color_space = JCS_RGB;
  jpeg_start_decompress(info);
  const size_t passo = static_cast<size_t>(info->output_width) * 3;
  rgb->resize(passo * info->output_height);
  while (info->output_scanline < info->output_height) {
    JSAMPROW riga = rgb->data() + passo * info->output_scanline;
    jpeg_read_scanlines(info, &riga, 1);
  }
  jpeg_finish_decompress(info);
  return true;
}

}  // namespace

bool CodificaJpeg(const uint8_t* rgb, int larghezza, int altezza, int passo, int qualita, std::vector<uint8_t>& jpeg,
                  std::string* errore) {
  if (!rgb || larghezza <= 0 || altezza <= 0 || passo < larghezza * 3) {
    Spiega(errore, "Immagine vuota: nessun file JPEG scritto.");
    return false;
  }
  // Zeroed so that the destroy call below is valid even when creation fails early.
  jpeg_compress_struct info{};
  GestoreErrori g{};
  info.err = jpeg_std_error(&g.base);
  g.base.error_exit = Fallisci;
  unsigned char* uscita = nullptr;
  unsigned long dimensione = 0;
  const bool ok = Comprimi(&info, &g, rgb, larghezza, altezza, passo, qualita, &uscita, &dimensione);
  if (ok) jpeg.assign(uscita, uscita + dimensione);
  jpeg_destroy_compress(&info);
  std::free(uscita);
  if (!ok) Spiega(errore, std::string("Errore nella codifica JPEG: ") + g.messaggio);
  return ok;
}

bool ScriviJpeg(const std::filesystem::path& percorso, const uint8_t* rgb, int larghezza, int altezza, int passo,
                int qualita, std::string* errore) {
  std::vector<uint8_t> jpeg;
  if (!CodificaJpeg(rgb, larghezza, altezza, passo, qualita, jpeg, errore)) return false;
  return ScriviFileAtomico(percorso, jpeg, errore);
}

bool DecodificaJpeg(const std::vector<uint8_t>& jpeg, std::vector<uint8_t>& rgb, int& larghezza, int& altezza,
                    std::string* errore) {
  jpeg_decompress_struct info{};
  GestoreErrori g{};
  info.err = jpeg_std_error(&g.base);
  g.base.error_exit = Fallisci;
  // Rows go to a local vector, so a libjpeg error leaves the caller's rgb, larghezza and altezza
  // unchanged.
  std::vector<uint8_t> righe;
  const bool ok = Decomprimi(&info, &g, &jpeg, &righe);
  if (ok) {
    larghezza = static_cast<int>(info.output_width);
    altezza = static_cast<int>(info.output_height);
    rgb = std::move(righe);
  } else {
    Spiega(errore, std::string("File JPEG non valido: ") + g.messaggio);
  }
  jpeg_destroy_decompress(&info);
  return ok;
}
