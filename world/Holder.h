#pragma once
// A fixed table of static-data records that gives each its index as id and
// answers a bad index with the kind's none object.
template <class T, int N, T* (*None)()>
class CEntityHolder {
 public:
  CEntityHolder() {
    for (int i = 0; i < N; ++i) m_items[i].SetId(i);
  }
  static constexpr int kCount = N;
  T* GetAt(int index) { return (index >= 0 && index < N) ? &m_items[index] : None(); }
  const T* GetAt(int index) const { return (index >= 0 && index < N) ? &m_items[index] : None(); }

 private:
  T m_items[N];
};
