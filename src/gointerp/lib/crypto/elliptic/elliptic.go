package elliptic

import (
	"math/big"
	"sync"
)

// The named curves: the field and group arithmetic are the crypto
// library's, the Curve methods here check and convert their operands.

func curveData(id int) (p, n, b, gx, gy []byte)
func pointCheck(id int, p []byte) bool
func pointAdd(id int, p1, p2 []byte) []byte
func pointDouble(id int, p []byte) []byte
func pointMult(id int, p, k []byte) []byte
func pointDecode(id int, data []byte) []byte

type nistCurve struct {
	params *CurveParams
	id     int
}

// p256Curve is P-256's own type, as other packages may test for it.
type p256Curve struct {
	nistCurve
}

var (
	p224 = &nistCurve{params: &CurveParams{Name: "P-224", BitSize: 224}, id: 0}
	p256 = &p256Curve{nistCurve{params: &CurveParams{Name: "P-256", BitSize: 256}, id: 1}}
	p384 = &nistCurve{params: &CurveParams{Name: "P-384", BitSize: 384}, id: 2}
	p521 = &nistCurve{params: &CurveParams{Name: "P-521", BitSize: 521}, id: 3}

	curveOnce [4]sync.Once
)

func (c *nistCurve) fill() {
	p, n, b, gx, gy := curveData(c.id)
	c.params.P = new(big.Int).SetBytes(p)
	c.params.N = new(big.Int).SetBytes(n)
	c.params.B = new(big.Int).SetBytes(b)
	c.params.Gx = new(big.Int).SetBytes(gx)
	c.params.Gy = new(big.Int).SetBytes(gy)
}

func initP224() { curveOnce[0].Do(p224.fill) }
func initP256() { curveOnce[1].Do(p256.fill) }
func initP384() { curveOnce[2].Do(p384.fill) }
func initP521() { curveOnce[3].Do(p521.fill) }

func (c *nistCurve) Params() *CurveParams { return c.params }

func (c *nistCurve) byteLen() int { return (c.params.BitSize + 7) / 8 }

// encode gives the encoding of (x, y), the point at infinity's for (0, 0),
// and false when the coordinates are not a point of the curve.
func (c *nistCurve) encode(x, y *big.Int) ([]byte, bool) {
	if x.Sign() == 0 && y.Sign() == 0 {
		return []byte{0}, true
	}
	if x.Sign() < 0 || y.Sign() < 0 || x.BitLen() > c.params.BitSize || y.BitLen() > c.params.BitSize {
		return nil, false
	}
	size := c.byteLen()
	buf := make([]byte, 1+2*size)
	buf[0] = 4
	x.FillBytes(buf[1 : 1+size])
	y.FillBytes(buf[1+size:])
	if x.Cmp(c.params.P) >= 0 || y.Cmp(c.params.P) >= 0 || !pointCheck(c.id, buf) {
		return nil, false
	}
	return buf, true
}

// decode gives the coordinates of an encoded point, (0, 0) for the point
// at infinity.
func (c *nistCurve) decode(p []byte) (x, y *big.Int) {
	if len(p) <= 1 {
		return new(big.Int), new(big.Int)
	}
	size := c.byteLen()
	return new(big.Int).SetBytes(p[1 : 1+size]), new(big.Int).SetBytes(p[1+size:])
}

func (c *nistCurve) IsOnCurve(x, y *big.Int) bool {
	if x.Sign() == 0 && y.Sign() == 0 {
		return false
	}
	_, ok := c.encode(x, y)
	return ok
}

func (c *nistCurve) Add(x1, y1, x2, y2 *big.Int) (*big.Int, *big.Int) {
	p1, ok1 := c.encode(x1, y1)
	p2, ok2 := c.encode(x2, y2)
	if !ok1 || !ok2 {
		panic("crypto/elliptic: Add was called on an invalid point")
	}
	return c.decode(pointAdd(c.id, p1, p2))
}

func (c *nistCurve) Double(x1, y1 *big.Int) (*big.Int, *big.Int) {
	p, ok := c.encode(x1, y1)
	if !ok {
		panic("crypto/elliptic: Double was called on an invalid point")
	}
	return c.decode(pointDouble(c.id, p))
}

// scalar brings k to the byte length of the group's order, reduced modulo
// the order when it is longer.
func (c *nistCurve) scalar(k []byte) []byte {
	size := (c.params.N.BitLen() + 7) / 8
	if len(k) == size {
		return k
	}
	s := new(big.Int).SetBytes(k)
	if len(k) > size {
		s.Mod(s, c.params.N)
	}
	return s.FillBytes(make([]byte, size))
}

func (c *nistCurve) ScalarMult(x1, y1 *big.Int, k []byte) (*big.Int, *big.Int) {
	p, ok := c.encode(x1, y1)
	if !ok {
		panic("crypto/elliptic: ScalarMult was called on an invalid point")
	}
	return c.decode(pointMult(c.id, p, c.scalar(k)))
}

func (c *nistCurve) ScalarBaseMult(k []byte) (*big.Int, *big.Int) {
	return c.decode(pointMult(c.id, nil, c.scalar(k)))
}

// CombinedMult gives s1 times the generator plus s2 times (x, y).
func (c *nistCurve) CombinedMult(x, y *big.Int, s1, s2 []byte) (*big.Int, *big.Int) {
	q := pointMult(c.id, nil, c.scalar(s1))
	p, ok := c.encode(x, y)
	if !ok {
		panic("crypto/elliptic: CombinedMult was called on an invalid point")
	}
	return c.decode(pointAdd(c.id, pointMult(c.id, p, c.scalar(s2)), q))
}

func (c *nistCurve) Unmarshal(data []byte) (x, y *big.Int) {
	if len(data) != 1+2*c.byteLen() || data[0] != 4 || !pointCheck(c.id, data) {
		return nil, nil
	}
	return c.decode(data)
}

func (c *nistCurve) UnmarshalCompressed(data []byte) (x, y *big.Int) {
	if len(data) != 1+c.byteLen() || (data[0] != 2 && data[0] != 3) {
		return nil, nil
	}
	p := pointDecode(c.id, data)
	if p == nil {
		return nil, nil
	}
	return c.decode(p)
}
