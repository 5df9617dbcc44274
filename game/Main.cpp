// Entry point of the game: until the application layer lands, a no-op.
int main()
{
    return 0;
}
