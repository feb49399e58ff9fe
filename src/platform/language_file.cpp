#include "platform/language_file.h"
#include "platform/float_text.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>

namespace purrlo {
namespace {

// All character data below `node`, in document order. Walked without recursion: a
// damaged file may nest elements deeper than the stack would hold.
void InnerText(const pugi::xml_node& node, std::string& out) {
    pugi::xml_node c = node.first_child();
    while (c) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) out += c.value();
        if (c.type() == pugi::node_element && c.first_child()) {
            c = c.first_child();
            continue;
        }
        while (c && c != node && !c.next_sibling()) c = c.parent();
        if (!c || c == node) break;
        c = c.next_sibling();
    }
}

bool IsBlank(const char* s) {
    for (; *s; ++s)
        if (*s != ' ' && *s != '\t' && *s != '\n' && *s != '\r') return false;
    return true;
}

}  // namespace

LanguageFile ParseLanguageFile(std::string_view xml) {
    LanguageFile f;
    pugi::xml_document doc;
    // Comments and processing instructions are kept as nodes: every node of the root
    // counts in the numbering. Whitespace is kept inside entries (it is part of the
    // text) and skipped between them (it is layout, not a node).
    const unsigned options = pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_ws_pcdata;
    pugi::xml_parse_result r = doc.load_buffer(xml.data(), xml.size(), options, pugi::encoding_utf8);
    if (!r) {
        f.error = std::string(r.description()) + " at offset " + std::to_string(r.offset);
        return f;
    }
    pugi::xml_node root = doc.document_element();
    if (!root) {
        f.error = "no root element";
        return f;
    }
    f.ok = true;
    for (pugi::xml_node n = root.first_child(); n; n = n.next_sibling()) {
        if (n.type() == pugi::node_pcdata && IsBlank(n.value())) continue;
        LanguageEntry e;
        if (n.type() == pugi::node_element) {
            InnerText(n, e.text);
            if (pugi::xml_attribute a = n.first_attribute()) e.firstAttribute = a.value();
        } else {
            e.text = n.value();
        }
        f.entries.push_back(std::move(e));
    }
    return f;
}

std::optional<float> ParseScale(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    // Only digits, one optional point and a leading minus: no exponents, no "inf",
    // no decimal comma.
    bool digit = false, point = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') digit = true;
        else if (c == '.' && !point) point = true;
        else if (!(c == '-' && i == 0)) return std::nullopt;
    }
    if (!digit) return std::nullopt;
    return ParseFloatText(text, FloatSyntax::Fixed);
}

}  // namespace purrlo
