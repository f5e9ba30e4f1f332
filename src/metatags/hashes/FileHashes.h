#pragma once

#include <map>
#include <set>

#include <QString>

#include "metatags/BufferedFileReader.h"
#include "metatags/Catalogue.h"

namespace quillix::metatags {

// The values of the hash tags among `tags`, from one pass over the file in constant memory.
std::map<MetaTag, QString> HashFile(TBufferedFileReader& file, const std::set<MetaTag>& tags);

}  // namespace quillix::metatags
