#include "client/Json.h"

#include "util/Numbers.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace {

/// The library parses without recursion, but copies and writes with it.
constexpr int MaxDepth = 100;

bool IsDeeperThan(const nlohmann::json& value, int depth) {
    if (!value.is_structured())
        return false;
    return depth == 0 || std::any_of(value.begin(), value.end(), [depth](const auto& child) {
               return IsDeeperThan(child, depth - 1);
           });
}

/// The library quotes the text it stopped in, which may be a session key.
std::string WithoutQuotation(const std::string& reason) {
    return reason.substr(0, reason.find("; last read"));
}

} // namespace

Json::Json() : Json(nlohmann::json()) {}

Json::Json(nlohmann::json whole) : value(std::make_shared<nlohmann::json>(std::move(whole))) {}

Json::Json(const Json& owner, const nlohmann::json& part) : value(owner.value, &part) {}

Json Json::FromBool(bool flag) {
    return Json(nlohmann::json(flag));
}

Json Json::FromInt(int number) {
    return Json(nlohmann::json(number));
}

Json Json::FromText(std::string_view text) {
    return Json(nlohmann::json(text));
}

Json Json::FromElements(std::span<const Json> elements) {
    auto array = nlohmann::json::array();
    for (const Json& element : elements)
        array.push_back(*element.value);
    return Json(std::move(array));
}

std::optional<Json> Json::Parse(std::string_view text, std::string* reason) {
    std::string fault = "nested too deeply";
    try {
        auto parsed = nlohmann::json::parse(text);
        if (!IsDeeperThan(parsed, MaxDepth))
            return Json(std::move(parsed));
    } catch (const nlohmann::json::exception& error) {
        fault = WithoutQuotation(error.what());
    }
    if (reason)
        *reason = fault;
    return std::nullopt;
}

std::string Json::Serialise() const {
    return value->dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
}

bool Json::IsObject() const {
    return value->is_object();
}

bool Json::IsArray() const {
    return value->is_array();
}

bool Json::IsNumber() const {
    return value->is_number();
}

bool Json::IsText() const {
    return value->is_string();
}

bool Json::AsBool() const {
    return value->is_boolean() && value->get<bool>();
}

double Json::AsNumber() const {
    return IsNumber() ? value->get<double>() : 0;
}

int Json::AsInt() const {
    return ToInt(AsNumber());
}

std::string Json::AsText() const {
    return IsText() ? value->get<std::string>() : std::string();
}

std::vector<Json> Json::Elements() const {
    std::vector<Json> elements;
    if (IsArray())
        for (const nlohmann::json& element : *value)
            elements.push_back(Json(*this, element));
    return elements;
}

std::optional<Json> Json::Find(std::string_view name) const {
    const auto member = value->find(name);
    if (member == value->end())
        return std::nullopt;
    return Json(*this, *member);
}

Json Json::With(std::string_view name, const Json& member) const {
    nlohmann::json object = IsObject() ? *value : nlohmann::json::object();
    object[std::string(name)] = *member.value;
    return Json(std::move(object));
}
