// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The little of XML the desktops' settings files need: their tags, attributes
// and texts in file order, with XML's escapes undone. Comments, processing
// instructions and document types are passed over; no entity of a document type
// is ever expanded.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace skid {

struct XmlTag {
  std::string_view name;  // without its namespace prefix
  std::string_view text;  // the whole tag between "<" and ">", for attribute()
  bool opens = false;     // <name ...> and <name .../>
  bool closes = false;    // </name> and <name .../>
};

// Every tag in order, and the text between tags (escapes still in it). Stops at
// the first tag that does not end; each call moves on through the text.
void walkXml(std::string_view xml, const std::function<void(const XmlTag&)>& onTag,
             const std::function<void(std::string_view)>& onText = nullptr);

// The value of attribute name in a tag, as written (escapes still in it), or none.
std::optional<std::string_view> attribute(const XmlTag& tag, std::string_view name);

// XML's five named entities and numeric references undone; an entity it cannot
// read is kept as it stands.
std::string withoutEntities(std::string_view text);

}  // namespace skid
