#pragma once

#include <QString>

#include "metatags/Catalogue.h"
#include "metatags/FileMetaTags.h"

namespace quillix {

// Finds the next known tag at or after `position` (from 1) and cuts it out of `text`. `position`
// is left where the tag stood. The colon that closes an unknown pair may open a tag.
bool FindNextMetaTag(QString& text, qsizetype& position, MetaTag& id);

// Replaces every known tag in `newName` by its value; inserted text is not searched again. A name
// without tags costs one scan and never touches the file. An error that FileMetaTags passes on
// leaves the name as it was. Empty values never turn a relative name into an absolute one.
void ReplaceMetaTags(QString& newName, FileMetaTags& file);

}  // namespace quillix
