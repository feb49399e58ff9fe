/*
 * Builds typed reads and counters on the virtual Get and Set, and keeps a map-backed store whose
 * writes reach onChange only when SameStoreValue finds a difference.
 */
#include "platform/store.h"

#include <cmath>
#include <limits>

#include "platform/trace.h"

namespace purrlo {

int Store::GetInt(const std::string& key, int fallback) const {
    auto v = Get(key);
    // A value of another type counts as missing: a stored float 3 gives the fallback here, not 3.
    if (v)
        if (auto* i = std::get_if<int>(&*v)) return *i;
    return fallback;
}

float Store::GetFloat(const std::string& key, float fallback) const {
    auto v = Get(key);
    if (v)
        if (auto* f = std::get_if<float>(&*v)) return *f;
    return fallback;
}

std::string Store::GetString(const std::string& key, const std::string& fallback) const {
    auto v = Get(key);
    if (v)
        if (auto* s = std::get_if<std::string>(&*v)) return *s;
    return fallback;
}

int Store::IncrementInt(const std::string& key, int by) {
    // A missing or non-int value counts as 0 and is then replaced by an int.
    const int v = SaturatingAdd(GetInt(key), by);
    SetInt(key, v);
    return v;
}

bool MemoryStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

std::optional<StoreValue> MemoryStore::Get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void MemoryStore::Set(const std::string& key, const StoreValue& value) {
    auto it = values_.find(key);
    if (it != values_.end() && SameStoreValue(it->second, value)) return;
    values_[key] = value;
    if (onChange) onChange(key, value);
}

// Unlike Set, deleting does not call onChange.
void MemoryStore::DeleteKey(const std::string& key) { values_.erase(key); }

void MemoryStore::DeleteAll() { values_.clear(); }

bool SameStoreValue(const StoreValue& a, const StoreValue& b) {
    // Int 1 and float 1 differ; matching indexes also keep std::get below from throwing.
    if (a.index() != b.index()) return false;
    if (auto* fa = std::get_if<float>(&a)) {
        float fb = std::get<float>(b);
        // NaN never equals itself, so without the second test rewriting one would count as a
        // change.
        return *fa == fb || (std::isnan(*fa) && std::isnan(fb));
    }
    return a == b;
}

std::string FormatStoreValue(const StoreValue& v) {
    if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) return FormatFloatForTrace(*f);
    // Only a string can be left here; a type added to StoreValue needs its own branch above.
    return QuoteForTrace(std::get<std::string>(v));
}

}  // namespace purrlo
