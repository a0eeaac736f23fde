/*
 * Gives each stop in the machine chain its own pair of types, a sub-store and a store, while all
 * the behaviour stays in SubStore and ConfiguredStore. A carrier therefore takes from and drops
 * into each of these stacks by the base rules, last product in, first out.
 */
#pragma once
// The plain areas around the machines: each a ConfiguredStore with its own sub-store class, so that templates and the
// chain name them, adding nothing to the plain store.
#include "game/world/stores/ConfiguredStore.h"

class SortAndCleanInputAreaSub : public SubStore {
public:
    // The lists after the base are for described members. They are empty because the class adds
    // none; a new field has to be named here before reflection can see it.
    BOOST_DESCRIBE_CLASS(SortAndCleanInputAreaSub, (SubStore), (), (), ())
};
class SortAndCleanInputArea : public ConfiguredStore {
public:
    // Naming the base lets code that walks described bases still reach inherited members such as
    // SubStores.
    BOOST_DESCRIBE_CLASS(SortAndCleanInputArea, (ConfiguredStore), (), (), ())
};

class SortAndCleanOutputAreaSub : public SubStore {
public:
    BOOST_DESCRIBE_CLASS(SortAndCleanOutputAreaSub, (SubStore), (), (), ())
};
class SortAndCleanOutputArea : public ConfiguredStore {
public:
    BOOST_DESCRIBE_CLASS(SortAndCleanOutputArea, (ConfiguredStore), (), (), ())
};

class CleanStorageSub : public SubStore {
public:
    // No override here, so dropping stops at the capacity and the rest stays with the carrier.
    BOOST_DESCRIBE_CLASS(CleanStorageSub, (SubStore), (), (), ())
};
class CleanStorage : public ConfiguredStore {
public:
    BOOST_DESCRIBE_CLASS(CleanStorage, (ConfiguredStore), (), (), ())
};

class CrusherMachineInputAreaSub : public SubStore {
public:
    BOOST_DESCRIBE_CLASS(CrusherMachineInputAreaSub, (SubStore), (), (), ())
};
class CrusherMachineInputArea : public ConfiguredStore {
public:
    BOOST_DESCRIBE_CLASS(CrusherMachineInputArea, (ConfiguredStore), (), (), ())
};

class CrusherMachineOutputAreaSub : public SubStore {
public:
    BOOST_DESCRIBE_CLASS(CrusherMachineOutputAreaSub, (SubStore), (), (), ())
};
class CrusherMachineOutputArea : public ConfiguredStore {
public:
    BOOST_DESCRIBE_CLASS(CrusherMachineOutputArea, (ConfiguredStore), (), (), ())
};

class BlenderMachineOutputAreaSub : public SubStore {
public:
    BOOST_DESCRIBE_CLASS(BlenderMachineOutputAreaSub, (SubStore), (), (), ())
};
class BlenderMachineOutputArea : public ConfiguredStore {
public:
    BOOST_DESCRIBE_CLASS(BlenderMachineOutputArea, (ConfiguredStore), (), (), ())
};

class PasteurizeMachineOutputAreaSub : public SubStore {
public:
    BOOST_DESCRIBE_CLASS(PasteurizeMachineOutputAreaSub, (SubStore), (), (), ())
};
class PasteurizeMachineOutputArea : public ConfiguredStore {
public:
    BOOST_DESCRIBE_CLASS(PasteurizeMachineOutputArea, (ConfiguredStore), (), (), ())
};
