#pragma once

namespace quillix::script {

// Where a token starts. The default stands for a declaration of the host, which has no source.
struct SourcePosition {
    int Pos = -1;  // bytes from the start of the text
    int Row = 0;   // from 1
    int Col = 0;   // UTF-16 units from 1, as an editor counts
};

}  // namespace quillix::script
