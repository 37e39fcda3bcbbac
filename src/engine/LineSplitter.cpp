#include "engine/LineSplitter.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The position of the first CR or LF in data[from, size), or size. Sixteen bytes at a time
// where the processor allows, since progress lines can arrive by the million.
qsizetype findLineEnd(const char *data, qsizetype from, qsizetype size)
{
    qsizetype p = from;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    for (; size - p >= 16; p += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + p));
        const int ends =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr)));
        if (ends != 0)
            return p + std::countr_zero(static_cast<unsigned>(ends));
    }
#endif
    for (; p < size; ++p) {
        if (data[p] == '\n' || data[p] == '\r')
            return p;
    }
    return size;
}

// Writes size bytes of plain ASCII to out as UTF-16, which is also their UTF-8 decoding; false
// as soon as a byte is not ASCII.
bool widenAscii(const char *in, qsizetype size, char16_t *out)
{
#if defined(__SSE2__)
    if (size >= 16) {
        const auto widenSixteen = [in, out](qsizetype at) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + at));
            if (_mm_movemask_epi8(bytes) != 0)
                return false;
            const __m128i zero = _mm_setzero_si128();
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + at), _mm_unpacklo_epi8(bytes, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + at + 8),
                             _mm_unpackhi_epi8(bytes, zero));
            return true;
        };
        for (qsizetype i = 0; i < size - 16; i += 16) {
            if (!widenSixteen(i))
                return false;
        }
        return widenSixteen(size - 16); // the last sixteen, overlapping those before
    }
#endif
    for (qsizetype i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(in[i]);
        if (byte >= 0x80)
            return false;
        out[i] = byte;
    }
    return true;
}

// The longest start of data[0, size) that fits limit bytes and ends between two characters.
qsizetype fitting(const char *data, qsizetype size, qsizetype limit)
{
    if (size <= limit)
        return size;
    qsizetype n = limit;
    for (int back = 0; n > 0 && back < 3 && (static_cast<unsigned char>(data[n]) & 0xC0) == 0x80;
         ++back)
        --n;
    return n;
}

} // namespace

void LineSplitter::keep(const char *data, qsizetype size)
{
    if (m_tailCut)
        return;
    const qsizetype n = fitting(data, size, maxLineBytes - m_tail.size());
    m_tail.append(data, n);
    m_tailCut = n < size;
    const auto continues = [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
    };
    if (m_tailCut && continues(data[n])) {
        // The character cut began in an earlier piece: it goes whole.
        // As far back as fitting() looks within one piece, so that the cut doesn't depend on
        // how the stream was read.
        for (int back = 0; back < 2 && !m_tail.isEmpty() && continues(m_tail.back()); ++back)
            m_tail.chop(1);
        if (!m_tail.isEmpty() && static_cast<unsigned char>(m_tail.back()) >= 0xC0)
            m_tail.chop(1);
    }
}

void LineSplitter::feed(const char *data, qsizetype size,
                        const std::function<void(const QString &)> &onLine)
{
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = findLineEnd(data, start, size);
        if (end == size)
            break;
        const qsizetype length = end - start;
        if (!m_tail.isEmpty() || m_tailCut) {
            keep(data + start, length);
            if (!m_tail.isEmpty())
                onLine(QString::fromUtf8(m_tail));
            m_tail.clear();
            m_tailCut = false;
        } else if (length > maxLineBytes) {
            onLine(QString::fromUtf8(data + start, fitting(data + start, length, maxLineBytes)));
        } else if (length > 0) {
            // Keeps the capacity, unless the handler kept the last line.
            m_line.resize(length);
            if (widenAscii(data + start, length, reinterpret_cast<char16_t *>(m_line.data())))
                onLine(m_line);
            else
                onLine(QString::fromUtf8(data + start, length));
        }
        start = end + 1;
    }
    if (start < size)
        keep(data + start, size - start);
}

void LineSplitter::feed(const char *data, qsizetype size, QStringList &lines)
{
    feed(data, size, [&lines](const QString &line) { lines.append(line); });
}
