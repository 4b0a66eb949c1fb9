// Objects, queries, delegation pairs, extensions, handles and weak references.
#include "OruBaseUnknown_WR.h"
#include "OruDictionary.h"
#include "OruTestObjects.h"
#include "OruVar.h"

#include <gtest/gtest.h>

namespace {

// An interface and two classes: one answers it through a delegate, the other gets it from an
// extension.
class OruITestGreeter : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruITestGreeter)
public:
    virtual std::string Greet() = 0;
};
ORU_IMPLEMENT_INTERFACE(OruITestGreeter, OruBaseUnknown, "OruTests",
                        "11111111-2222-3333-4444-555555555555");
using OruITestGreeter_var = OruVar<OruITestGreeter>;

// T need not derive from the interface; having a Greet() is enough. The delegate carries the
// virtual method and passes the call on.
template <class T> class OruITestGreeterDelegate : public OruDelegate<OruITestGreeter, T> {
public:
    explicit OruITestGreeterDelegate(T* impl) : OruDelegate<OruITestGreeter, T>(impl) {}
    // _impl sits in a base class that depends on T, so it is found only through this->.
    std::string Greet() override { return this->_impl->Greet(); }
};

class TestGreeterBase : public OruBaseUnknown {
    ORU_DECLARE_CLASS(TestGreeterBase)
public:
    // IsA() names the object's real class, so the same method says "TestGreeterDerived" when
    // called on a derived object.
    std::string Greet() { return "hello from " + std::string(IsA()); }
};
// No delegation is declared for this class itself; it must get the interface through the pair of
// its base.
class TestGreeterDerived : public TestGreeterBase {
    ORU_DECLARE_CLASS(TestGreeterDerived)
};
ORU_IMPLEMENT_CLASS(TestGreeterBase, OruBaseUnknown, "OruTests");
ORU_IMPLEMENT_CLASS(TestGreeterDerived, TestGreeterBase, "OruTests");
ORU_DECLARE_DELEGATION(TestGreeterBase, OruITestGreeter, OruITestGreeterDelegate<TestGreeterBase>);

class TestExtended : public OruBaseUnknown {
    ORU_DECLARE_CLASS(TestExtended)
};
ORU_IMPLEMENT_CLASS(TestExtended, OruBaseUnknown, "OruTests");

// Shared by the whole file, so the test that reads them sets both to zero first.
int extensionsMade = 0;
int extensionsDestroyed = 0;
class TestGreeterExtension : public OruBaseUnknown {
    ORU_DECLARE_CLASS(TestGreeterExtension)
public:
    explicit TestGreeterExtension(OruBaseUnknown*) { ++extensionsMade; }
    // GetIdentity() leads to the extended object, so the answer names TestExtended and not the
    // extension's own class.
    std::string Greet() { return std::string("extension of ") + GetIdentity()->IsA(); }

protected:
    // Protected, so an extension cannot be deleted or put on the stack from outside; it goes when
    // its references are released.
    ~TestGreeterExtension() override { ++extensionsDestroyed; }
};
ORU_IMPLEMENT_CLASS(TestGreeterExtension, OruBaseUnknown, "OruTests");
// The extension answers in two steps. This line ties it to TestExtended for the interface; the
// delegation after it supplies the object that implements the interface, since the extension class
// does not derive from it.
ORU_DECLARE_EXTENSION(TestExtended, OruITestGreeter, TestGreeterExtension);
ORU_DECLARE_DELEGATION(TestGreeterExtension, OruITestGreeter,
                       OruITestGreeterDelegate<TestGreeterExtension>);

TEST(RuntimeObjects, AnObjectAnswersItsOwnClassChainAndIsAKindOf) {
    auto object = OruAdopt(new TestGreeterDerived);
    EXPECT_STREQ(object->IsA(), "TestGreeterDerived");
    EXPECT_TRUE(object->IsAKindOf("TestGreeterBase"));
    EXPECT_TRUE(object->IsAKindOf("OruBaseUnknown"));
    EXPECT_FALSE(object->IsAKindOf("TestExtended"));
    OruBaseUnknown* out = nullptr;
    // A query for a class in the object's own chain gives the object itself, with a reference the
    // caller must release. The count of 1 afterwards shows that just the adopted reference is
    // left.
    ASSERT_EQ(object->QueryInterface(TestGreeterBase::ClassId(), &out), S_OK);
    EXPECT_EQ(out, object.Get());
    out->Release();
    EXPECT_EQ(object->GetRefCount(), 1u);
}

TEST(RuntimeObjects, ADelegationPairAnswersForDerivedClassesAndSharesTheCount) {
    auto object = OruAdopt(new TestGreeterDerived);
    OruITestGreeter_var greeter(object.Get());
    ASSERT_TRUE(greeter);
    EXPECT_EQ(greeter->Greet(), "hello from TestGreeterDerived");
    // The delegate is an object of its own, so the addresses differ although both stand for one
    // object. The cast brings the two pointers to a common type.
    EXPECT_NE(static_cast<OruBaseUnknown*>(greeter.Get()), object.Get());
    // The delegate counts on its owner, and a second query gives the same delegate.
    EXPECT_EQ(object->GetRefCount(), 2u);
    OruITestGreeter_var again(object.Get());
    EXPECT_EQ(again.Get(), greeter.Get());
    // The base identity of the delegate is its owner.
    OruBaseUnknown* base = nullptr;
    // Asking for the base class is the way to tell identity: whichever interface one starts from,
    // the answer is the same owner.
    ASSERT_EQ(greeter->QueryInterface(OruBaseUnknown::ClassId(), &base), S_OK);
    EXPECT_EQ(base, object.Get());
    base->Release();
    EXPECT_TRUE(OruIsSameObject(greeter.Get(), object.Get()));
    EXPECT_TRUE(greeter->IsAKindOf("TestGreeterDerived"));
}

TEST(RuntimeObjects, ATypedHandleIsEmptyWithoutTheInterface) {
    auto object = OruAdopt(new TestGreeterDerived);
    auto plain = OruAdopt(new OruTestObject("plain"));
    EXPECT_FALSE(OruITestGreeter_var(plain.Get()));
    // The failed query must leave no reference behind.
    EXPECT_EQ(plain->GetRefCount(), 1u);
    // A non-null start value, so that the null found later proves that QueryInterface wrote it on
    // failure.
    OruBaseUnknown* out = reinterpret_cast<OruBaseUnknown*>(0x1);
    EXPECT_EQ(plain->QueryInterface("OruITestGreeter", &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    // A class or interface may be named by its plain string as well as by ClassId().
    EXPECT_EQ(object->QueryInterface("OruITestGreeter", &out), S_OK);
    out->Release();
    EXPECT_EQ(object->QueryInterface("NoSuchInterface", &out), E_NOINTERFACE);
}

TEST(RuntimeObjects, AnExtensionIsMadeOnFirstQueryKeptBesideTheObjectAndDiesWithIt) {
    extensionsMade = extensionsDestroyed = 0;
    {
        auto object = OruAdopt(new TestExtended);
        // Creating the object makes no extension; the first query for the interface does.
        EXPECT_EQ(extensionsMade, 0);
        OruITestGreeter_var first(object.Get());
        ASSERT_TRUE(first);
        EXPECT_EQ(first->Greet(), "extension of TestExtended");
        OruITestGreeter_var second(object.Get());
        EXPECT_EQ(first.Get(), second.Get());
        EXPECT_EQ(extensionsMade, 1);
        // The extension keeps its object alive, and queries through it reach the object.
        object = nullptr;
        // The test's own handle is gone, yet first and second still hold on, so neither side may
        // have died.
        EXPECT_EQ(extensionsDestroyed, 0);
        OruBaseUnknown* back = nullptr;
        ASSERT_EQ(first->QueryInterface(TestExtended::ClassId(), &back), S_OK);
        EXPECT_STREQ(back->IsA(), "TestExtended");
        back->Release();
    }
    // The handles left at the closing brace were the last, and object and extension went together.
    // One destruction matches the one creation.
    EXPECT_EQ(extensionsDestroyed, 1);
}

TEST(RuntimeObjects, AWeakReferenceEmptiesWhenTheObjectDies) {
    // The object starts with one reference, which belongs to the test and is given back by the
    // Release below. The weak references do not add to it.
    auto* object = new OruTestObject("weak");
    OruBaseUnknown_WR weak(object);
    OruBaseUnknown_WR copy = weak;
    EXPECT_EQ(weak.Get(), object);
    EXPECT_EQ(object->GetRefCount(), 1u);
    object->Release();
    EXPECT_EQ(weak.Get(), nullptr);
    // The copy is registered with the object in its own right and is emptied as well.
    EXPECT_TRUE(!copy);
}

TEST(RuntimeObjects, GuidsParseAndPrintAndNamesGiveStableIds) {
    OruGUID g = OruGUID::FromString("9E4CE36D-3563-4D26-AEAD-92B8DA5D12F6");
    EXPECT_EQ(g.ToString(), "9E4CE36D-3563-4D26-AEAD-92B8DA5D12F6");
    // Text that is too short or holds a character that is no hex digit gives the null id, so
    // callers test IsNull().
    EXPECT_TRUE(OruGUID::FromString("9E4CE36D-3563").IsNull());
    EXPECT_TRUE(OruGUID::FromString("XE4CE36D-3563-4D26-AEAD-92B8DA5D12F6").IsNull());
    // An id made from a name depends on the name alone: the same name gives the same id each time.
    EXPECT_EQ(OruGUID::FromName("A"), OruGUID::FromName("A"));
    EXPECT_NE(OruGUID::FromName("A"), OruGUID::FromName("B"));
}

} // namespace
