// libFuzzer target for the save-file reader: any bytes must give a record or an error, and a
// record that reads back must survive a write and a second read unchanged.
#include <cstdint>
#include <cstdlib>

#include "platform/services/nrbf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::NrbfReadResult read = engine::ReadNrbf({data, size});
    if (!read.record) {
        return 0;
    }
    const std::vector<std::uint8_t> written = engine::WriteNrbf(*read.record);
    const engine::NrbfReadResult again = engine::ReadNrbf(written);
    if (!again.record || !(*again.record == *read.record)) {
        std::abort();
    }
    return 0;
}
