/*
 * Checks two growable hash containers, one holding bare pointers and one mapping string keys to
 * pointers. A thin wrapper gives both the same interface, so the typed growth tests run one script
 * on each. Those tests watch the dimension of the inner table: a budget of inserts runs down, and
 * once it is spent an insert doubles the dimension if the table is at least half full. The other
 * tests call the containers directly and check return values, hashing, comparison and key lookup.
 */
#include "OruDynHashDico.h"
#include "OruDynHashTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {
// Both growable containers behind one face, so that the growth rule is checked on each.
struct TableFace {
    OruDynHashTable table;
    // The elements are the addresses of these integers, whose values are not used. The vector must
    // not be resized, or the stored pointers would dangle, and indices must stay below 200.
    std::vector<int> items = std::vector<int>(200);
    int Insert(int i) { return table.Insert(&items[i]); }
    void Remove(int i) { table.Remove(&items[i]); }
    int Dimension() const { return table.GetHashTable()->Dimension(); }
    int Size() const { return table.Size(); }
    // A multiset keeps repeats, so an element visited twice shows up as a difference.
    std::multiset<int> Walk() const {
        std::multiset<int> seen;
        // The walk ends at the first null, which cannot be an element because inserting null is
        // refused. Subtracting the start of the vector turns the address back into its index.
        for (OruHashCodeIter it(table.GetHashTable()); table[it]; it.Advance())
            seen.insert(static_cast<int>(static_cast<const int*>(it.Current()) - items.data()));
        return seen;
    }
};

struct DicoFace {
    OruDynHashDico dico;
    std::vector<int> items = std::vector<int>(200);
    static OruUnicodeString Key(int i) {
        return OruUnicodeString(("key" + std::to_string(i)).c_str());
    }
    int Insert(int i) { return dico.Insert(Key(i), &items[i]); }
    void Remove(int i) { dico.Remove(Key(i)); }
    int Dimension() const { return dico.GetHashDico()->Dimension(); }
    int Size() const { return dico.Size(); }
    std::multiset<int> Walk() const {
        std::multiset<int> seen;
        for (OruHashCodeIter it(dico.GetHashDico()); dico[it]; it.Advance()) {
            int i = static_cast<int>(static_cast<const int*>(it.Current()) - items.data());
            // Shows that each value is still paired with its own key, also after the entries have
            // moved to a larger table.
            EXPECT_EQ(dico.ItemName(it), Key(i));
            seen.insert(i);
        }
        return seen;
    }
};

// Each test gets a new fixture, so both containers start empty at their first dimension.
template <class Face> class DynHashGrowth : public ::testing::Test {
protected:
    Face face;
};
using Faces = ::testing::Types<TableFace, DicoFace>;
TYPED_TEST_SUITE(DynHashGrowth, Faces);

TYPED_TEST(DynHashGrowth, FirstResizeAtTheTenthInsertSecondAfterTheBudget) {
    auto& f = this->face;
    for (int i = 0; i < 9; ++i) {
        ASSERT_EQ(f.Insert(i), 1);
        ASSERT_EQ(f.Dimension(), 10) << "insert " << i + 1;
    }
    // The check comes before the element is added, so this tenth insert sees nine.
    f.Insert(9);
    EXPECT_EQ(f.Dimension(), 20); // 9 elements >= 10 / 2 at the check
    // The budget is now 10 / 2: four more inserts, the fifth checks again (14 >= 20 / 2).
    for (int i = 10; i < 14; ++i) {
        f.Insert(i);
        ASSERT_EQ(f.Dimension(), 20) << "insert " << i + 1;
    }
    f.Insert(14);
    EXPECT_EQ(f.Dimension(), 40);
    EXPECT_EQ(f.Size(), 15);

    std::multiset<int> expected;
    for (int i = 0; i < 15; ++i)
        expected.insert(i);
    EXPECT_EQ(f.Walk(), expected); // every element once after two resizes
}

TYPED_TEST(DynHashGrowth, ASpentBudgetChecksAtEveryInsertUntilHalfFull) {
    auto& f = this->face;
    for (int i = 0; i < 10; ++i)
        f.Insert(i); // dimension 20, budget 5
    // Removing elements does not shrink the dimension, which stays 20 in the loop below.
    for (int i = 0; i < 8; ++i)
        f.Remove(i); // 2 left
    // Budget runs out at the 5th insert, but the table is far from 10 elements: no resize, and
    // each later insert checks again until the count reaches 10.
    int next = 100;
    // Indices from 100 up are new to the table, so every insert here really adds an element; 8 and
    // 9 are still stored. The fifth insert is the first to check and sees only 6 elements.
    for (int k = 0; k < 7; ++k) {
        f.Insert(next++);
        ASSERT_EQ(f.Dimension(), 20) << "insert " << k + 1 << " after the removals";
    }
    EXPECT_EQ(f.Size(), 9);
    f.Insert(next++); // the check before this insert sees 9 < 10
    EXPECT_EQ(f.Dimension(), 20);
    // This is the ninth insert since the removals. Had the failed check at the fifth started a new
    // budget of 5, the next check would wait for the tenth and the dimension would still be 20.
    f.Insert(next++); // now 10 >= 10
    EXPECT_EQ(f.Dimension(), 40);
}

TEST(DynHashTable, OperationsForwardToTheInnerTable) {
    OruDynHashTable table;
    int a = 0, b = 0;
    EXPECT_EQ(table.Insert(&a), 1);
    // A result of 0 means nothing was added, whether the pointer is a duplicate or null.
    EXPECT_EQ(table.Insert(&a), 0);
    EXPECT_EQ(table.Insert(nullptr), 0);
    EXPECT_EQ(table.Locate(&a), &a);
    EXPECT_EQ(table.Locate(&b), nullptr);
    EXPECT_EQ(table.Remove(&b), nullptr);
    EXPECT_EQ(table.Remove(&a), &a);
    EXPECT_EQ(table.Size(), 0);
    table.Insert(&b);
    // The table does not own its elements: a and b are locals, and removal only forgets their
    // addresses.
    table.RemoveAll();
    EXPECT_EQ(table.Size(), 0);
    EXPECT_EQ(table.Locate(&b), nullptr);
}

TEST(DynHashTable, DefaultHashAndCompareOfPointers) {
    // The hash takes the low 32 bits as a signed number and shifts them right by two, so 0x10
    // gives 4 and 0x80000000 gives 0xE0000000 as the sign bit spreads. The upper half of the
    // address has no effect.
    struct {
        uintptr_t p;
        unsigned hash;
    } hashes[] = {{0x10, 0x4},
                  {0x123456789ABCDEF0, 0xE6AF37BC},
                  {0x80000000, 0xE0000000},
                  {0xFFFFFFFF, 0xFFFFFFFF}};
    for (const auto& h : hashes)
        EXPECT_EQ(OruDynHashTable::HashPtr(reinterpret_cast<void*>(h.p)), h.hash)
            << std::hex << h.p;
    auto* low = reinterpret_cast<void*>(uintptr_t(0x10));
    // The highest address must compare as the greater one, which a signed comparison would get
    // wrong by reading it as -1.
    auto* high = reinterpret_cast<void*>(~uintptr_t(0));
    EXPECT_EQ(OruDynHashTable::ComparePtr(low, high), -1);
    EXPECT_EQ(OruDynHashTable::ComparePtr(high, low), 1);
    EXPECT_EQ(OruDynHashTable::ComparePtr(low, low), 0);
}

TEST(DynHashTable, CallersFunctionsDecideEquality) {
    // Strings equal by content are one element.
    auto hash = [](const void* p) -> unsigned {
        return static_cast<unsigned>(std::hash<std::string>()(*static_cast<const std::string*>(p)));
    };
    auto compare = [](const void* a, const void* b) {
        return static_cast<const std::string*>(a)->compare(*static_cast<const std::string*>(b));
    };
    // The two functions must agree: strings that compare equal need the same hash, or a lookup
    // would miss them.
    OruDynHashTable table(hash, compare);
    // Sized up front so that the addresses stay valid. A word is filled in before it is inserted,
    // because its hash comes from its content.
    std::vector<std::string> words(40);
    for (int i = 0; i < 40; ++i) {
        words[i] = "w" + std::to_string(i);
        table.Insert(&words[i]);
    }
    // A separate string with equal content finds the stored one, and Locate returns the stored
    // address, not the probe's.
    std::string probe = "w17";
    EXPECT_EQ(table.Locate(&probe), &words[17]);
    EXPECT_EQ(table.Insert(&probe), 0);
    EXPECT_EQ(table.Size(), 40);
}

TEST(DynHashDico, KeysAndValues) {
    OruDynHashDico dico;
    int a = 0, b = 0;
    EXPECT_EQ(dico.Insert(OruUnicodeString("a"), &a), 1);
    // A repeated key is refused and does not overwrite, so the key still gives the first value
    // below. Keys are case-sensitive.
    EXPECT_EQ(dico.Insert(OruUnicodeString("a"), &b), 0);
    EXPECT_EQ(dico.Insert(OruUnicodeString("b"), nullptr), 0);
    EXPECT_EQ(dico.Locate(OruUnicodeString("a")), &a);
    EXPECT_EQ(dico.Locate(OruUnicodeString("A")), nullptr);
    EXPECT_EQ(dico.Remove(OruUnicodeString("a")), &a);
    EXPECT_EQ(dico.Size(), 0);
}
} // namespace
