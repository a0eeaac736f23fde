// The test components, registered once for the whole test program.
#include "ViewFixture.h"

namespace fixture {
static const component_detail::Registrar<ProbeView> s_register_ProbeView{"ProbeView"};
static const component_detail::Registrar<SubProbeView> s_register_SubProbeView{"SubProbeView"};
static const component_detail::Registrar<FakeAnimation> s_register_FakeAnimation{"FakeAnimation"};
} // namespace fixture
