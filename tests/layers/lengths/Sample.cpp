// Functions of four and more lines, checked with a limit of three.
struct Holder {
    Holder() : m_a{1}, m_b(2)
    {
        m_a += m_b;
        m_b += m_a;
    }
    int m_a, m_b;
};

// Kept long: the sample of a function that says why.
int Explained(int x)
{
    x += 1;
    x += 2;
    return x;
}

int Unexplained(int x)
{
    auto twice = [](int y) { return y * 2; };
    const char* brace = "{";
    return twice(x) + (brace[0] == '{' ? 1 : 0);
}

int Short() { return 0; }
