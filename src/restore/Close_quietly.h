// Letting go of the backup file and the new databases when a restore ends, fails or starts again: each recordset
// or database is closed with every error ignored (there is nothing left to do about one) and its handle emptied,
// so that nothing of the file is held afterwards.
#pragma once

#include <initializer_list>

namespace restore {

template <typename Handle>
void Close_quietly(std::initializer_list<Handle*> handles)
{
    for (Handle* handle : handles) {
        try {
            if (handle->IsOpen())
                handle->Close();
        } catch (...) {
        }
        *handle = Handle();
    }
}

} // namespace restore
