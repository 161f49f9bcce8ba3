// A benchmark's installation, generated in a temporary folder that goes when the benchmark ends, its settings file
// in a folder of its own there, never the user's.
#pragma once

#include "Installation_generator.h"

#include <QTemporaryDir>

namespace sheld::bench {

class Temporary_installation {
public:
    // Generates the installation (see Generate_installation); dbMain, dbTransactions and rsSetup stay open.
    explicit Temporary_installation(const Installation_size& size = {});

    const testing::Installation& Files() const { return installation_; }
    // How long the generation took, in seconds.
    double Seconds_to_make() const { return seconds_to_make_; }

private:
    QTemporaryDir folder_;
    testing::Installation installation_;
    double seconds_to_make_ = 0;
};

} // namespace sheld::bench
