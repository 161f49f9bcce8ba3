#include "main/circulation/Borrow_Return_Requests_procedures.h"

namespace sheld {

vb::Currency Cents_to_currency(std::int32_t cents)
{
    // A currency amount counts ten-thousandths, so a hundredth is 100 of them: exact, with no rounding.
    return vb::Currency{qint64(cents) * (vb::Currency::kUnitsPerWhole / 100)};
}

}  // namespace sheld
