// Text with SDL_ttf (HarfBuzz inside): one font per family, Noto Sans for the characters
// a family's font lacks (Cyrillic, Greek or Vietnamese in a Thai or Arabic text), lines
// composed into one white image that the drawer tints.
// Every family is set at the point size that gives Noto Sans the asked line height: the
// Noto fonts share one design size, so Arabic, Thai and Latin letters come out alike,
// though the Arabic and Thai line boxes are taller (room for marks and deep descenders).
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>

#include "platform/sdl/sdl_internal.h"

namespace purrlo::sdl {

namespace {

namespace fs = std::filesystem;

const char* FileName(const std::string& family, bool bold) {
    if (family == "arabic") return bold ? "NotoSansArabic-Bold.ttf" : "NotoSansArabic-Regular.ttf";
    if (family == "thai") return bold ? "NotoSansThai-Bold.ttf" : "NotoSansThai-Regular.ttf";
    return bold ? "NotoSans-Bold.ttf" : "NotoSans-Regular.ttf";
}

// Font files by file name, found once by walking the system font folders.
const std::map<std::string, std::string>& FontFiles() {
    static const std::map<std::string, std::string> files = [] {
        std::map<std::string, std::string> found;
        const char* wanted[] = {"NotoSans-Regular.ttf",       "NotoSans-Bold.ttf",      "NotoSansArabic-Regular.ttf",
                                "NotoSansArabic-Bold.ttf",    "NotoSansThai-Regular.ttf", "NotoSansThai-Bold.ttf"};
        for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
            std::error_code ec;
            if (!fs::is_directory(root, ec)) continue;
            for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
                 it != fs::recursive_directory_iterator(); it.increment(ec)) {
                if (ec) break;
                std::string name = it->path().filename().string();
                for (const char* w : wanted)
                    if (name == w && !found.count(name)) found[name] = it->path().string();
            }
        }
        return found;
    }();
    return files;
}

void EnsureTtf() {
    if (!TTF_WasInit() && TTF_Init() != 0) std::fprintf(stderr, "purrlo: text disabled: %s\n", TTF_GetError());
}

struct FontKey {
    std::string file;
    int pt;
    bool operator<(const FontKey& o) const { return std::tie(file, pt) < std::tie(o.file, o.pt); }
};

struct Fonts {
    std::mutex mutex;
    std::map<FontKey, TTF_Font*> open;
    std::map<bool, float> heightPerPt;  // Noto Sans line height in px per point, by boldness
    std::map<std::string, bool> warned;
};

Fonts& F() {
    static Fonts* f = new Fonts();  // kept to the end: fonts outlive every drawer
    return *f;
}

TTF_Font* OpenFont(const std::string& family, bool bold, int pt) {
    EnsureTtf();
    if (!TTF_WasInit()) return nullptr;
    const char* name = FileName(family, bold);
    auto& files = FontFiles();
    auto it = files.find(name);
    if (it == files.end() && bold) it = files.find(FileName(family, false));  // regular when no bold is installed
    if (it == files.end()) {
        if (!F().warned[name]) {
            F().warned[name] = true;
            std::fprintf(stderr, "purrlo: font %s not found under /usr/share/fonts (package fonts-noto-core)\n", name);
        }
        return nullptr;
    }
    pt = std::clamp(pt, 1, 1000);
    FontKey key{it->second, pt};
    auto& open = F().open;
    if (auto f = open.find(key); f != open.end()) return f->second;
    TTF_Font* font = TTF_OpenFont(it->second.c_str(), pt);
    if (!font) return nullptr;
    if (family == "thai") TTF_SetFontScriptName(font, "Thai");
    open[key] = font;
    return font;
}

// Sizes change with zoom and shrink-to-fit: the cache is emptied once it grows large,
// only between lines, so no font a line is drawn with is closed under it.
void TrimFontCache() {
    auto& open = F().open;
    if (open.size() <= 96) return;
    for (auto& [k, font] : open) TTF_CloseFont(font);
    open.clear();
}

// The point size of every family at a line height of `linePx` (see the top of the file).
int PointSize(int linePx, bool bold) {
    std::lock_guard<std::mutex> lock(F().mutex);
    auto& h = F().heightPerPt;
    auto it = h.find(bold);
    if (it == h.end()) {
        TTF_Font* f = OpenFont("latin", bold, 100);
        it = h.emplace(bold, f ? static_cast<float>(TTF_FontHeight(f)) / 100.f : 1.36f).first;
    }
    return std::max(1, static_cast<int>(std::lround(linePx / it->second)));
}

// Decodes one code point; invalid bytes come back as U+FFFD, one byte each.
uint32_t NextCodepoint(const std::string& s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (n <= 0) {
        ++i;
        return n == 0 ? c : 0xFFFD;
    }
    uint32_t cp = c & (0x3F >> n);
    for (int k = 1; k <= n; ++k) {
        if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    }
    i += n + 1;
    return cp;
}

bool Provided(TTF_Font* f, uint32_t cp) { return f && TTF_GlyphIsProvided32(f, cp); }

// Characters that never decide the font of a run: they stay with their neighbours.
bool Neutral(uint32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x200C || cp == 0x200D || cp == 0xFEFF; }

}  // namespace

std::string FontFile(const std::string& family, bool bold) {
    auto& files = FontFiles();
    auto it = files.find(FileName(family, bold));
    return it == files.end() ? std::string() : it->second;
}

namespace {

// Fonts to try for a family, in order: its own, then Noto Sans (Latin, Greek, Cyrillic,
// Vietnamese); plain "latin" text that holds Arabic or Thai letters borrows those fonts.
std::vector<std::string> Chain(const std::string& family) {
    if (family == "arabic" || family == "thai") return {family, "latin"};
    return {"latin", "arabic", "thai"};
}

// The family drawing `cp`: the first in the chain that has it, else the family's own.
const std::string& FamilyFor(const std::vector<std::string>& chain, const std::vector<TTF_Font*>& fonts, uint32_t cp) {
    for (size_t k = 0; k < chain.size(); ++k)
        if (Provided(fonts[k], cp)) return chain[k];
    return chain[0];
}

}  // namespace

bool GlyphAvailable(const std::string& family, bool bold, uint32_t codepoint) {
    std::lock_guard<std::mutex> lock(F().mutex);
    for (const std::string& f : Chain(family))
        if (Provided(OpenFont(f, bold, 16), codepoint)) return true;
    return false;
}

std::vector<std::pair<std::string, std::string>> FontRuns(const std::string& text, const std::string& family, bool bold) {
    std::lock_guard<std::mutex> lock(F().mutex);
    std::vector<std::pair<std::string, std::string>> runs;
    auto chain = Chain(family);
    std::vector<TTF_Font*> fonts;
    for (const std::string& f : chain) fonts.push_back(OpenFont(f, bold, 16));
    size_t i = 0;
    while (i < text.size()) {
        size_t start = i;
        uint32_t cp = NextCodepoint(text, i);
        const std::string& use = Neutral(cp) && !runs.empty() ? runs.back().first : FamilyFor(chain, fonts, cp);
        if (runs.empty() || runs.back().first != use) runs.emplace_back(use, std::string());
        runs.back().second.append(text, start, i - start);
    }
    return runs;
}

struct TextDrawer::Entry {
    const void* owner = nullptr;
    std::string text, family;
    bool bold = false;
    int linePx = 0, maxWidthPx = 0, align = 0, maxLines = 1, capPx = 0;
    TextImage image;
    bool used = true;
};

struct TextDrawer::Fit {
    const void* owner = nullptr;
    std::string text, family;
    bool bold = false;
    int linePx = 0, maxWidthPx = 0, maxLines = 1;
    int fitted = 0;
    bool used = true;
};

TextDrawer::TextDrawer(SDL_Renderer* renderer) : renderer_(renderer) { EnsureTtf(); }

TextDrawer::~TextDrawer() {
    Clear();
    for (Fit* f : fits_) delete f;
}

void TextDrawer::Clear() {
    for (Entry* e : entries_) {
        if (e->image.texture) SDL_DestroyTexture(e->image.texture);
        delete e;
    }
    entries_.clear();
}

void TextDrawer::EndFrame() {
    auto keep = std::remove_if(entries_.begin(), entries_.end(), [](Entry* e) {
        if (e->used) return false;
        if (e->image.texture) SDL_DestroyTexture(e->image.texture);
        delete e;
        return true;
    });
    entries_.erase(keep, entries_.end());
    for (Entry* e : entries_) e->used = false;
    auto keepFits = std::remove_if(fits_.begin(), fits_.end(), [](Fit* f) {
        if (f->used) return false;
        delete f;
        return true;
    });
    fits_.erase(keepFits, fits_.end());
    for (Fit* f : fits_) f->used = false;
}

namespace {

// One line as a white ARGB surface: runs side by side on a common baseline.
SDL_Surface* RenderLine(const std::string& line, const std::string& family, bool bold, int pt, int& ascentOut) {
    auto runs = FontRuns(line, family, bold);
    std::lock_guard<std::mutex> lock(F().mutex);
    TrimFontCache();
    TTF_Font* own = OpenFont(family, bold, pt);
    // Borrowed fonts share the point size, so their letters match the family's own.
    auto fontOf = [&](const std::string& fam) {
        TTF_Font* f = fam == family ? own : OpenFont(fam, bold, pt);
        return f ? f : own;
    };
    if (!own) own = OpenFont("latin", bold, pt);
    if (!own) return nullptr;
    std::vector<SDL_Surface*> parts;
    std::vector<int> ascents;
    int width = 0, ascent = 0, descent = 0;
    for (auto& [fam, text] : runs) {
        TTF_Font* f = fontOf(fam);
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) continue;
        SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        if (!c) continue;
        parts.push_back(c);
        ascents.push_back(TTF_FontAscent(f));
        width += c->w;
        ascent = std::max(ascent, TTF_FontAscent(f));
        descent = std::max(descent, c->h - TTF_FontAscent(f));
    }
    int height = std::max(ascent + descent, TTF_FontHeight(own));
    ascentOut = ascent;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                      SDL_PIXELFORMAT_ARGB8888);
    if (!out) {
        for (auto* p : parts) SDL_FreeSurface(p);
        return nullptr;
    }
    SDL_FillRect(out, nullptr, 0);
    int x = 0;
    for (size_t k = 0; k < parts.size(); ++k) {
        SDL_SetSurfaceBlendMode(parts[k], SDL_BLENDMODE_NONE);
        SDL_Rect dst{x, ascent - ascents[k], parts[k]->w, parts[k]->h};
        SDL_BlitSurface(parts[k], nullptr, out, &dst);
        x += parts[k]->w;
        SDL_FreeSurface(parts[k]);
    }
    return out;
}

// The first and last rows of `s` (ARGB8888) with any ink; false when it has none.
bool InkRows(const SDL_Surface* s, int& first, int& last) {
    first = -1;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        if (std::any_of(row, row + s->w, [](uint32_t p) { return (p >> 24) != 0; })) {
            if (first < 0) first = y;
            last = y;
        }
    }
    return first >= 0;
}

// Copies `src` into `dst` at (x, y), keeping the stronger ink where they overlap: a tall
// Arabic line box reaches into its neighbours' rows without wiping their descenders.
void MergeInk(SDL_Surface* src, SDL_Surface* dst, int x, int y) {
    for (int sy = std::max(0, -y); sy < src->h && y + sy < dst->h; ++sy) {
        const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + sy * src->pitch);
        auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + (y + sy) * dst->pitch);
        for (int sx = std::max(0, -x); sx < src->w && x + sx < dst->w; ++sx)
            if ((from[sx] >> 24) >= (to[x + sx] >> 24)) to[x + sx] = from[sx];
    }
}

SDL_Surface* RenderBlock(const std::string& text, const std::string& family, bool bold, int linePx, int align,
                         int& lineWidthMax) {
    int pt = PointSize(linePx, bold);
    std::vector<SDL_Surface*> lines;
    std::vector<int> ascents;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        int ascent = 0;
        lines.push_back(line.empty() ? nullptr : RenderLine(line, family, bold, pt, ascent));
        ascents.push_back(ascent);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    // Every script stands on the baseline Noto Sans has in the row: the Thai and Arabic
    // line boxes are deeper (room for marks below), and centring them lifted their letters.
    int baseline = linePx / 2;
    {
        std::lock_guard<std::mutex> lock(F().mutex);
        if (TTF_Font* latin = OpenFont("latin", bold, pt))
            baseline = (linePx - TTF_FontHeight(latin)) / 2 + TTF_FontAscent(latin);
    }
    int width = 0;
    for (auto* l : lines)
        if (l) width = std::max(width, l->w);
    lineWidthMax = width;
    // Each line's box is centred on its row; ink reaching past the block's rows (Arabic
    // descenders and marks, stacked Vietnamese accents) gets an equal margin above and
    // below, so nothing is cut and the drawer, which centres the image, keeps the rows.
    const int rows = linePx * static_cast<int>(lines.size());
    auto top = [&](size_t k) { return static_cast<int>(k) * linePx + baseline - ascents[k]; };
    int margin = 0;
    for (size_t k = 0; k < lines.size(); ++k) {
        int first = 0, last = 0;
        if (lines[k] && InkRows(lines[k], first, last))
            margin = std::max({margin, -(top(k) + first), top(k) + last + 1 - rows});
    }
    SDL_Surface* out = nullptr;
    if (width > 0)
        out = SDL_CreateRGBSurfaceWithFormat(0, width, std::max(rows + 2 * margin, 1), 32, SDL_PIXELFORMAT_ARGB8888);
    if (out) SDL_FillRect(out, nullptr, 0);
    for (size_t k = 0; k < lines.size(); ++k) {
        if (!lines[k]) continue;
        // Lines are aligned within the block here; the drawer anchors the block.
        int x = align < 0 ? 0 : align > 0 ? width - lines[k]->w : (width - lines[k]->w) / 2;
        if (out) MergeInk(lines[k], out, x, top(k) + margin);
        SDL_FreeSurface(lines[k]);
    }
    return out;
}

int LineWidth(const std::string& line, const std::string& family, bool bold, int pt) {
    int ascent = 0;
    SDL_Surface* s = line.empty() ? nullptr : RenderLine(line, family, bold, pt, ascent);
    int w = s ? s->w : 0;
    if (s) SDL_FreeSurface(s);
    return w;
}

// Arabic (shaped presentation forms or plain letters) is drawn in display order.
bool RightToLeft(const std::string& text) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        // U+0600-U+06FF lead with 0xD8-0xDB; U+FB50-U+FEFF with 0xEF 0xAD-0xBB.
        if (c >= 0xD8 && c <= 0xDB) return true;
        if (c == 0xEF && i + 2 < text.size()) {
            auto d = static_cast<unsigned char>(text[i + 1]);
            if (d >= 0xAD && d <= 0xBB) return true;
        }
    }
    return false;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> w;
    size_t start = 0;
    while (start <= text.size()) {
        size_t sp = text.find(' ', start);
        std::string word = text.substr(start, sp == std::string::npos ? std::string::npos : sp - start);
        if (!word.empty()) w.push_back(word);
        if (sp == std::string::npos) break;
        start = sp + 1;
    }
    return w;
}

// Greedy wrap of one paragraph at `maxPx`; a right-to-left paragraph is wrapped from
// its logical start (the right end of the display string), each line kept in display order.
std::vector<std::string> WrapParagraph(const std::string& para, const std::string& family, bool bold, int pt,
                                       int maxPx) {
    std::vector<std::string> words = Words(para);
    const bool rtl = RightToLeft(para);
    if (rtl) std::reverse(words.begin(), words.end());
    std::vector<std::vector<std::string>> lines;
    for (const std::string& w : words) {
        if (!lines.empty()) {
            std::vector<std::string> candidate = lines.back();
            candidate.push_back(w);
            std::string joined;
            for (size_t i = 0; i < candidate.size(); ++i) {
                const std::string& part = rtl ? candidate[candidate.size() - 1 - i] : candidate[i];
                joined += (i ? " " : "") + part;
            }
            if (LineWidth(joined, family, bold, pt) <= maxPx) {
                lines.back() = std::move(candidate);
                continue;
            }
        }
        lines.push_back({w});
    }
    std::vector<std::string> out;
    for (auto& l : lines) {
        if (rtl) std::reverse(l.begin(), l.end());
        std::string joined;
        for (size_t i = 0; i < l.size(); ++i) joined += (i ? " " : "") + l[i];
        out.push_back(joined);
    }
    return out;
}

// The text broken into at most `maxLines` lines that each fit `maxPx` at line height
// `linePx`; empty when it does not fit at that size.
std::optional<std::string> Wrap(const std::string& text, const std::string& family, bool bold, int linePx,
                                int maxPx, int maxLines) {
    int pt = PointSize(linePx, bold);
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        for (auto& l : WrapParagraph(para, family, bold, pt, maxPx)) lines.push_back(l);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    if (static_cast<int>(lines.size()) > maxLines) return std::nullopt;
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (LineWidth(lines[i], family, bold, pt) > maxPx) return std::nullopt;
        out += (i ? "\n" : "") + lines[i];
    }
    return out;
}

}  // namespace

TextImage TextDrawer::Get(const void* owner, const std::string& text, const std::string& family, bool bold, int linePx,
                          int maxWidthPx, int align, int maxLines, int capPx) {
    linePx = std::clamp(linePx, 1, 2048);
    if (capPx >= linePx) capPx = 0;
    Entry* entry = nullptr;
    for (Entry* e : entries_)
        if (e->owner == owner) {
            entry = e;
            break;
        }
    if (entry && entry->text == text && entry->family == family && entry->bold == bold && entry->linePx == linePx &&
        entry->maxWidthPx == maxWidthPx && entry->align == align && entry->maxLines == maxLines &&
        entry->capPx == capPx) {
        entry->used = true;
        return entry->image;
    }
    if (!entry) {
        entry = new Entry();
        entry->owner = owner;
        entries_.push_back(entry);
    }
    if (entry->image.texture) SDL_DestroyTexture(entry->image.texture);
    entry->image = {};
    entry->text = text;
    entry->family = family;
    entry->bold = bold;
    entry->linePx = linePx;
    entry->maxWidthPx = maxWidthPx;
    entry->align = align;
    entry->maxLines = maxLines;
    entry->capPx = capPx;
    entry->used = true;
    if (text.empty()) return entry->image;
    if (capPx > 0) linePx = std::max(1, capPx);
    int widest = 0;
    SDL_Surface* s = nullptr;
    if (maxWidthPx > 0 && maxLines > 1) {
        // Wrap at the asked size, then a little smaller each try, before shrinking to fit.
        for (int px = linePx; px >= std::max(1, linePx * 6 / 10) && !s; px = px * 92 / 100) {
            if (auto wrapped = Wrap(text, family, bold, px, maxWidthPx, maxLines))
                s = RenderBlock(*wrapped, family, bold, px, align, widest);
            if (px <= 1) break;
        }
    }
    if (!s) s = RenderBlock(text, family, bold, linePx, align, widest);
    if (s && maxWidthPx > 0 && s->w > maxWidthPx) {
        // Too wide: render again at the size that fits, so the shrunk text stays sharp.
        int smaller = std::max(1, static_cast<int>(std::floor(linePx * static_cast<float>(maxWidthPx) / s->w)));
        SDL_FreeSurface(s);
        s = RenderBlock(text, family, bold, smaller, align, widest);
    }
    if (!s) return entry->image;
    entry->image.texture = SDL_CreateTextureFromSurface(renderer_, s);
    ++made_;
    entry->image.width = s->w;
    entry->image.height = s->h;
    SDL_FreeSurface(s);
    if (entry->image.texture) SDL_SetTextureBlendMode(entry->image.texture, SDL_BLENDMODE_BLEND);
    return entry->image;
}

int TextDrawer::FittedLinePx(const void* owner, const std::string& text, const std::string& family, bool bold,
                             int linePx, int maxWidthPx, int maxLines) {
    linePx = std::clamp(linePx, 1, 2048);
    Fit* fit = nullptr;
    for (Fit* f : fits_)
        if (f->owner == owner) {
            fit = f;
            break;
        }
    if (fit && fit->text == text && fit->family == family && fit->bold == bold && fit->linePx == linePx &&
        fit->maxWidthPx == maxWidthPx && fit->maxLines == maxLines) {
        fit->used = true;
        return fit->fitted;
    }
    if (!fit) {
        fit = new Fit();
        fit->owner = owner;
        fits_.push_back(fit);
    }
    *fit = {owner, text, family, bold, linePx, maxWidthPx, maxLines, linePx, true};
    if (text.empty() || maxWidthPx <= 0) return fit->fitted;
    // As Get: wrapped at the asked size or a little smaller, else one block shrunk to fit.
    if (maxLines > 1)
        for (int px = linePx; px >= std::max(1, linePx * 6 / 10); px = px * 92 / 100) {
            if (Wrap(text, family, bold, px, maxWidthPx, maxLines)) return fit->fitted = px;
            if (px <= 1) break;
        }
    const int pt = PointSize(linePx, bold);
    int widest = 0;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) widest = std::max(widest, LineWidth(line, family, bold, pt));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    if (widest > maxWidthPx)
        fit->fitted = std::max(1, static_cast<int>(std::floor(linePx * static_cast<float>(maxWidthPx) / widest)));
    return fit->fitted;
}

}  // namespace purrlo::sdl
