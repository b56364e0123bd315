#pragma once

namespace rn {

// Makes what was just written survive the program. On the desktop the write itself did that; in
// the browser the files live in memory until copied to the page's IndexedDB, which this starts.
void PersistWrittenFiles();

}  // namespace rn
