type
  TPacked = record b: Byte; i: Integer; w: Word; end;
  TNine = (n0, n1, n2, n3, n4, n5, n6, n7, n8);
  TNineSet = set of TNine;
var
  r: TPacked;
  reals: array[1..3] of Extended;
  nine: TNineSet;
  list: array of Integer;
  s: string;
  v: Variant;
begin
  CheckEqual(IntToStr(-2147483647 - 1), '-2147483648', 'IntToStr');
  CheckEqual(StrToInt('$FF') + StrToIntDef('1x', 7) + StrToIntDef('-2', 7), 260, 'StrToInt');
  CheckEqual(Int64ToStr(StrToInt64('-9223372036854775808')), '-9223372036854775808', 'Int64');
  CheckEqual(FloatToStr(StrToFloat('1.5e2') / 8), '18.75', 'StrToFloat and FloatToStr');

  CheckEqual(Round(2.5), 2, 'a half goes down to even');
  CheckEqual(Round(3.5), 4, 'a half goes up to even');
  CheckEqual(Trunc(-1.7), -1, 'Trunc');
  CheckEqual(Trunc(4294967298.5), 2, 'Trunc keeps 32 bits');
  CheckEqual(Int(-1.7) + Abs(-0.25) + Sqrt(16), 3.25, 'Int, Abs and Sqrt');
  CheckEqual(FloatToStr(Pi), '3.14159265358979', 'Pi');
  CheckEqual(Round(1000 * Sin(Pi / 6)) + Round(Cos(Pi)), 499, 'Sin and Cos');

  CheckEqual(SizeOf(r), 7, 'a record has no padding');
  CheckEqual(SizeOf(reals), 30, 'three Extended');
  CheckEqual(SizeOf(nine), 2, 'nine bits');
  CheckEqual(SizeOf(s) + SizeOf(list) + SizeOf(v), 24, 'a string, an array and a Variant');

  Check(not Assigned(s), 'an empty text');
  s := 'x';
  Check(Assigned(s), 'a text');
end.
